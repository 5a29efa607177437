#pragma once

#include "core/Vorn.h"

#include <cstdint>
#include <string>

/// The numbers of the win-streak race, and the readings of the profile that its screens share.
namespace Vorn::Race {

inline constexpr int UNLOCK_LEVEL = 11;
inline constexpr int RACERS = 50;
inline constexpr int HOURS = 24;
/// How far a win takes the cars up the track, in canvas units.
inline constexpr float STEP = 300;

int Wins();
int WinsNeeded();
int HalfwayWins();

/// The end of the race as a countdown should show it: always less than a day away, whatever the clock is set to.
int64_t ShownEndTime();
/// When the pause after the last finished race is over; long ago when there is none.
int64_t NextRaceTime();
/// Whether a race may be entered.
bool IsPauseOver();

/// The player's share of the gold at the finish.
int Prize();

/// "3/ 8"
std::string OutOf(int count, int total);
std::string RacersLeftText();

} // namespace Vorn::Race
