/*
 * Adds the daily challenge's own reports to the shared continue panel, and darkens the background
 * after a time-up.
 */
#include "ui/result/lose/DailyChallengeLevelLose.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn {

void DailyChallengeLevelLose::SetGameOverType(LoseType loseType) {
    PrepareFor(loseType);
    SetActive(darkBG, loseType == LoseType::TimeUp);
}

void DailyChallengeLevelLose::OnRewarded() {
    if (IsCollision(loseStyle))
        Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge("continue"));
    else if (loseStyle == LoseType::DontHitPedestrian)
        Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge("revive"));
    // Gives "continue_dailypuzzle" or "revive_dailypuzzle", the same positions that the gem
    // offer's table holds for this mode; change them together.
    PushCrashReward(loseStyle, "_dailypuzzle");
}

void DailyChallengeLevelLose::Retry() {
    Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge("retry"));
    // Sends nothing after a time-up, which has no crash name.
    PushModeRetry();
    RetryByInterstitial("retry_dailypuzzle");
}

} // namespace Vorn
