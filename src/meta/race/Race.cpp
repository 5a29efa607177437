/*
 * Derives the race's numbers from the profile and the clock at each call and stores nothing, so a
 * result is only as lasting as the profile behind it.
 */
#include "meta/race/Race.h"

#include "core/GameBehaviour.h"
#include "engine/platform/Clock.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vorn {

namespace {

constexpr int SHARED_GOLD = 6000;
constexpr int PAUSE_HOURS = 15;

} // namespace

int Race::Wins() {
    return GameAccess::PlayerData().currentWinStreak;
}

int Race::WinsNeeded() {
    return GameAccess::PlayerData().LevelsToCompleteWinStreak();
}

int Race::HalfwayWins() {
    // Rounds down, so 7 wins needed give 3.
    return WinsNeeded() / 2;
}

int64_t Race::ShownEndTime() {
    // The cap lies one second short of 24 hours from now, so a race just entered shows 23 hours
    // and 59 minutes.
    return std::min(GameAccess::PlayerData().endWinStreakTime, Clock::Now().AddHours(HOURS).AddSeconds(-1).Ticks());
}

int64_t Race::NextRaceTime() {
    return DateTime(GameAccess::PlayerData().completeWinStreakTime).AddHours(PAUSE_HOURS).Ticks();
}

bool Race::IsPauseOver() {
    // Zero means that no finish is on record, so there is no pause to wait for.
    return GameAccess::PlayerData().completeWinStreakTime == 0 || NextRaceTime() <= Clock::Now().Ticks();
}

int Race::Prize() {
    const int finishers = GameAccess::PlayerData().totalPlayerRace;
    // 50 finishers get 120 each and 7 get 857, the remainder being dropped. The check avoids a
    // division by zero.
    return finishers > 0 ? SHARED_GOLD / finishers : 0;
}

std::string Race::OutOf(int count, int total) {
    return fmt::format("{}/ {}", count, total);
}

std::string Race::RacersLeftText() {
    return OutOf(GameAccess::PlayerData().totalPlayerRace, RACERS);
}

} // namespace Vorn
