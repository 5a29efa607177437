#pragma once

#include <cstdint>

/// The global random source. The platform seeds it, and one seed gives one sequence on every machine.
namespace Engine::Random {

/// From min up to but not including max; min when they are equal.
int Range(int min, int max);
/// From min to max, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

void SetSeed(uint64_t seed);

} // namespace Engine::Random
