#pragma once

#include <array>

/// Where the rescue levels stand in the saga: at the listed levels, and then at every fifth. They are numbered from 1.
namespace Vorn::RescueLevels {

inline constexpr std::array<int, 4> LISTED = {10, 18, 24, 29};

bool IsAt(int sagaLevel);
/// The saga level at which a rescue level stands.
int SagaLevelOf(int number);
/// The rescue level that a player who first meets the feature at this saga level plays next.
int NextNumberAt(int sagaLevel);

} // namespace Vorn::RescueLevels
