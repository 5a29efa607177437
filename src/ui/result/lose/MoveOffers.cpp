/*
 * Handles two offers that give moves for a rewarded ad, with a new game as the other way out. In
 * both, the moves are added before play resumes, so the level never restarts without them.
 */
#include "ui/result/lose/MoveOffers.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/level/ScreenLevelLose.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/rules/CarsController.h"

namespace Vorn {

void LoseTypeOOM::Awake() {
    OnPayingClick(*btnAddMoves, [this] { AddMoves(); });
    OnClick(*btnRetry, [this] { Retry(); });
}

void LoseTypeOOM::AddMoves() {
    // The action captures nothing, as all it touches is reached through globals and statics.
    LeaveByRewardAd([] {
        Services().PushEvent(TrackingEvent::RewardAdsGameMode("add_move", "normal"));
        Services().PushEvent(TrackingEvent::SRAPosition("moves"));
        GetZoomjam().carsController->AddMoves(EXTRA_MOVES);
        // Raises the continue event directly, while the revive below goes through the lose screen.
        Resume();
    });
}

void LoseTypeOOM::Retry() {
    Services().PushEvent(TrackingEvent::ClickBtnResultGold("retry"));
    RetryByInterstitial("retry");
}

void LoseTypeDHO::Awake() {
    OnPayingClick(*btnRevive, [this] { Revive(); });
    OnClick(*btnNoThanks, [this] { NoThanks(); });
}

void LoseTypeDHO::Revive() {
    LeaveByRewardAd([] {
        Services().PushEvent(TrackingEvent::RewardAds("revive"));
        Services().PushEvent(TrackingEvent::SRAPosition("revive"));
        // One move only, for the one that the obstacle cost, against EXTRA_MOVES above.
        GetZoomjam().carsController->AddMoves(1);
        ScreenLevelLose::Continue();
    });
}

void LoseTypeDHO::NoThanks() {
    ScreenLevelLose::ClickBtnRetry();
    Services().PushEvent(TrackingEvent::ClickBtnResult("no_thanks"));
    RetryByInterstitial("nothanks");
}

} // namespace Vorn
