/*
 * Leads on from a won escape level: both ways end in GoOn, which goes to the escape map if the
 * next level is locked and otherwise starts a new game.
 */
#include "ui/result/win/UnpuzzleLevelWin.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"

namespace Vorn {

namespace {

constexpr int LEVELS_PER_BANNER = ESCAPE_LEVELS_PER_BANNER;

} // namespace

bool UnpuzzleLevelWin::IsShowScreenEscape() {
    const PlayerSecret& player = PlayerData();
    // If a banner covered 10 levels, two unlocked ones would let level 20 start and hold back
    // level 21. Without isHaveUnpuzzleModeV2 nothing counts as locked.
    const bool isLocked =
        GetGame().isHaveUnpuzzleModeV2 && player.unlockedUnpuzzleBannerCount * LEVELS_PER_BANNER < player.levelUnpuzzle;
    if (isLocked)
        LeaveFor(UI().GetScreenEscape());
    return isLocked;
}

void UnpuzzleLevelWin::NextBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnUnpuzzle("next_escape"));
    LeaveByInterstitial("next_escape", [this] { GoOn(); });
}

void UnpuzzleLevelWin::GoOn() {
    if (!IsShowScreenEscape())
        StartNewGame();
}

} // namespace Vorn
