#pragma once

#include "core/flow/GamePlayData.h"

/// The ladder has a step for each rewarded ad of a day, a small prize halfway up and a big one at the top.
namespace Vorn::AdLadder {

inline constexpr int STEPS = GamePlayData::MAX_ADS_A_DAY;
inline constexpr int SMALL_PRIZE_STEP = STEPS / 2;

} // namespace Vorn::AdLadder
