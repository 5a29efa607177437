/*
 * Chooses between the group that can continue and the one that can only retry, by whether time ran
 * out. Both retry buttons end in Retry.
 */
#include "ui/result/lose/RescueLevelLose.h"

#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn {

void RescueLevelLose::SetGameOverType(LoseType loseType) {
    PrepareFor(loseType);
    const bool isTimeUp = loseType == LoseType::TimeUp;
    ShowObjContinue(isTimeUp ? objOnlyRetry : objCanContinue);
    // The retry-only group has a button of its own.
    SetActive(btnRetry, !isTimeUp);
}

void RescueLevelLose::Awake() {
    ContinueLayer::Awake();
    OnClick(*btnOnlyRetry, [this] { OnCarCrashRetry(); });
}

void RescueLevelLose::ShowObjContinue(const Node* group) {
    for (Node* candidate : {objCanContinue, objOnlyRetry})
        SetActiveObjectIfMatch(candidate, group);
}

void RescueLevelLose::OnRewarded() {
    PushCrashReward(loseStyle, "_rescue");
}

void RescueLevelLose::Retry() {
    // Reported by hand, because PushModeRetry knows only crashes and would stay silent on a
    // time-up.
    if (loseStyle == LoseType::TimeUp)
        Services().PushEvent(TrackingEvent::ClickBtnRetry("retry", "timeup"));
    else
        PushModeRetry();
    RetryByInterstitial("retry_rescue");
}

} // namespace Vorn
