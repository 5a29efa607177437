/*
 * Runs the lose layer of the escape board. SetGameOverType picks the out-of-moves or the stuck
 * view and reports the loss; the buttons bound in Awake then lead to extra moves for a rewarded
 * ad, a retry or home. The loss type stored there later decides which position the home button
 * reports.
 */
#include "ui/result/lose/UnpuzzleLevelLose.h"

#include "modes/unpuzzle/UnpuzzleCarsController.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn {

void UnpuzzleLevelLose::SetGameOverType(LoseType loseType) {
    m_LoseType = loseType;
    SetActive(objOutOfMoves, loseType == LoseType::OutOfMoves);
    SetActive(objStuck, loseType == LoseType::Stuck);
    SetActive(btnRetry, loseType != LoseType::Stuck);
    // The counters go up before they are sent, so the first loss of a kind is reported as 1. The
    // button count rises only for this type.
    if (loseType == LoseType::OutOfMoves) {
        ++addMovesBtnShowCount;
        txtLoseType->SetText("Out of Move!");
        Services().PushEvent(TrackingEvent::EscapeLose("moves", ++outOfMovesCount));
    } else if (loseType == LoseType::Stuck) {
        txtLoseType->SetText("You Lose!");
        Services().PushEvent(TrackingEvent::EscapeLose("stuck", ++stuckCount));
    }
}

void UnpuzzleLevelLose::Awake() {
    OnPayingClick(*btnAddMoves, [this] { AddMoves(); });
    OnClick(*btnRetry, [this] { Retry(); });
    OnClick(*btnRetryStuck, [this] { Retry(); });
    OnClick(*btnHome, [this] { HomeBtnFunction(); });
}

void UnpuzzleLevelLose::AddMoves() {
    Services().PushEvent(TrackingEvent::ClickBtnAddMove(addMovesBtnShowCount));
    // The moves are added before Resume, so play goes on with 10 more in hand.
    LeaveByRewardAd([] {
        Services().PushEvent(TrackingEvent::RewardAdsGameMode("add_move", "escape"));
        Services().PushEvent(TrackingEvent::SRAPosition("moves_escape"));
        Unpuzzle::UnpuzzleCarsController::AddMoves(EXTRA_ESCAPE_MOVES);
        Resume();
    });
}

void UnpuzzleLevelLose::Retry() {
    Services().PushEvent(TrackingEvent::ClickBtnUnpuzzle("retry"));
    RetryByInterstitial("retry_escape");
}

void UnpuzzleLevelLose::HomeBtnFunction() {
    const char* position = m_LoseType == LoseType::Stuck ? "lose_escape_stuck" : "lose_escape_moves";
    Services().PushEvent(TrackingEvent::ClickBtnUnpuzzlePosition("home", position));
    GoHome("home_lose_escape");
}

} // namespace Vorn
