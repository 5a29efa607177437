/*
 * Tells whether a win-streak race is at stake in the current level, and queues the popup that asks
 * before it is given up.
 */
#include "ui/level/RaceWarning.h"

#include "core/GameBehaviour.h"
#include "meta/race/PopUpLoseProgressWinStreak.h"
#include "ui/UIGroup.h"

namespace Vorn::RaceWarning {

bool IsRacing() {
    const PlayerSecret& player = GameAccess::PlayerData();
    return GameAccess::GetGame().isHaveWinStreak && player.isInWinStreak && player.currentGameMode == GameMode::Normal;
}

void Ask(Action quitAction) {
    // Stored before the popup is queued; a new question replaces the action of the last.
    UIGroup::GetPopUpLoseProgressWinStreak()->quitWinStreakAction = std::move(quitAction);
    GameAccess::UI().EnqueuePopup(UIGroup::GetPopUpLoseProgressWinStreak());
}

} // namespace Vorn::RaceWarning
