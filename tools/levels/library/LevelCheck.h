#pragma once

#include "levels/library/LevelFile.h"

namespace Vorn::Levels {

/// Beyond this, vehicles get too small to read on a phone.
inline const Cell LARGEST_BOARD{11, 17};

/// The least time that a countdown or a train leaves for each vehicle that must move.
constexpr float LEAST_SECONDS_PER_TAP = 2.5f;

/// What keeps a board from shipping, one sentence each: it cannot be won, or not in time; something overlaps, faces a
/// dead end or would be cut off by the camera; a mechanic on it does not matter.
std::vector<std::string> FindFaults(const BoardPlan& board, int timeCountdown);

/// The same for every way in which the file can be loaded, errors of the reader included.
std::vector<std::string> FindFaults(const LevelFile& file, std::string_view text);

} // namespace Vorn::Levels
