/*
 * Names the tweens of the drive-out mode as compile-time strings, and gathers them in one array so
 * that code can go through the whole set.
 */
#pragma once

#include <string_view>

namespace Vorn::DriveOut::TweenIds {

inline constexpr std::string_view MOVE_HIT_NEXT_CAR = "DriveOutMoveHitNextCar";
inline constexpr std::string_view BE_HIT = "DriveOutBeHit";
inline constexpr std::string_view MOVE_CIRCLE = "DriveOutMoveCircle";
inline constexpr std::string_view MOVE_OUT = "DriveOutMoveOut";
inline constexpr std::string_view MOVE_IN = "DriveOutMoveIn";
inline constexpr std::string_view MOVE_CAR_IN_LINE = "DriveOutMoveCarInLine";
inline constexpr std::string_view CAR_MSG = "DriveOutCarMsg";

// Kept by hand: a new id must be added here too.
inline constexpr std::string_view ALL[] = {MOVE_HIT_NEXT_CAR, BE_HIT,           MOVE_CIRCLE, MOVE_OUT,
                                           MOVE_IN,           MOVE_CAR_IN_LINE, CAR_MSG};

} // namespace Vorn::DriveOut::TweenIds
