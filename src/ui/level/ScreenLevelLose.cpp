/*
 * Brings up the layer for a lost level and carries the loss into the continue that may follow. The
 * caller sets the loss type first, then Show lets the layer draw and only afterwards moves the
 * loss number on. Continue readies the rules before it tells listeners.
 */
#include "ui/level/ScreenLevelLose.h"

#include "core/config/GameConfig.h"
#include "services/ServicesController.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/choice/RemoteConfig.h"
#include "zoomjam/rules/CarsController.h"

namespace Vorn {

void ScreenLevelLose::Show() {
    ScreenUI::Show();
    ShowLayer();
    // Counted after the layer is shown, so a layer that reads it sees 1 on the first loss and 2 on
    // the second.
    ++loseCount;
}

void ScreenLevelLose::SetGameOverType(LoseType loseType) {
    m_GameOverType = loseType;
    m_LevelLoseLayerDict.Call(&ILevelLoseLayer::SetGameOverType, loseType);
}

void ScreenLevelLose::ResetLoseCount() {
    loseCount = 1;
    m_LevelLoseLayerDict.Call(&ILevelLoseResetLoseCount::ResetLoseCount);
}

void ScreenLevelLose::Continue() {
    ClickBtnContinue();
    Zoomjam::CarsController& rules = *GetZoomjam().carsController;
    // After a crash on the last move, the continue would buy a board that takes no taps.
    if (rules.GetMovesLeft() == 0)
        rules.AddMoves(1);
    // Comes before the event, so listeners find the rules already continued and at least one move
    // left.
    rules.SetContinue();
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CONTINUE);
}

void ScreenLevelLose::ClickBtnContinue() {
    // The count goes up first and is matched for equality: with a limit of 3, the third press
    // reports and the fourth, at 4, does not.
    if (++PlayerData().totalContinueBtnClick == Config().remoteConfig->GetBtnContinueLimit())
        Services().PushEvent("click_btn_continue_unique");
}

void ScreenLevelLose::ClickBtnRetry() {
    if (++PlayerData().totalRetryBtnClick == Config().remoteConfig->GetBtnRetryLimit())
        Services().PushEvent("click_btn_retry_unique");
}

} // namespace Vorn
