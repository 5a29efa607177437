#pragma once

#include <cstdint>

namespace Engine {

/// One step of SplitMix64, in which any state is a good seed. It is plain integer arithmetic, unlike the standard
/// distributions, which differ between libraries: a seed gives the same sequence everywhere.
inline uint64_t SplitMix64(uint64_t& state) {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

} // namespace Engine
