/*
 * Sets the counters to no wins and a full field on waking, then on each enabling waits and runs
 * both to the race's present numbers.
 */
#include "meta/race/UIWinStreakLevelWin.h"

#include "engine/scene/Routine.h"
#include "meta/race/Race.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

constexpr float COUNT_DELAY = 1;
constexpr float COUNT_SECONDS = 1;

} // namespace

void UIWinStreakLevelWin::Awake() {
    txtCurrentWinStreak->SetText(0);
    txtPlayerLeft->SetText(Race::RACERS);
}

void UIWinStreakLevelWin::OnEnable() {
    txtTotalLevels->SetText(fmt::format("/ {}", Race::WinsNeeded()));
    StartRoutine(CountSoon());
}

Routine UIWinStreakLevelWin::CountSoon() {
    // The wins and the racers left are read after this wait, not at the moment of enabling.
    co_await Wait::RealSeconds(COUNT_DELAY);
    txtCurrentWinStreak->SetTargetValue(Race::Wins(), false, COUNT_SECONDS);
    txtPlayerLeft->SetTargetValue(PlayerData().totalPlayerRace, false, COUNT_SECONDS);
}

} // namespace Vorn
