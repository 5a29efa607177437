/*
 * Passes the game's calls on to the HUD layer of the current mode and drops those that the layer
 * has no interface for. OnNewGame marks the game as new and hands over seconds, title and lives;
 * Show fits the view, lets the layer draw itself and then clears the mark. The screen also
 * measures the view for the board, and runs the helpers on the board in play.
 */
#include "ui/level/ScreenInGame.h"

#include "core/flow/GamePlayGroup.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/SafeArea.h"
#include "engine/canvas/input/TapGuard.h"
#include "engine/canvas/layout/LayoutRule.h"
#include "engine/platform/Screen.h"
#include "modes/unpuzzle/UnpuzzleCarsController.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "services/ServicesController.h"
#include "ui/UIGroup.h"
#include "ui/hud/HudLayer.h"
#include "ui/level/LevelTracking.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/rules/CarsController.h"

namespace Vorn {

namespace {

/// `act` takes the rules of either board. The roundabout has no helpers to run.
template <class Act>
bool RunHelper(Act act, int& useCount, const char* eventPrefix) {
    const GamePlayType board = GameAccess::GamePlay().gamePlayType;
    if (board == GamePlayType::Zoomjam && !act(*GameAccess::GetZoomjam().carsController))
        return false;
    if (board == GamePlayType::Unpuzzle && !act(*GameAccess::GetUnpuzzle().carsController))
        return false;
    // A board that found nothing to act on has returned by now, so a failed attempt is not
    // counted.
    LevelTracking::CountUse(useCount, eventPrefix);
    return true;
}

} // namespace

void ScreenInGame::Show() {
    ScreenUI::Show();
    InitGameView();
    m_InGameLayerDict.ShowCurrent();
    // Cleared only after the layers are drawn, because a layer's OnShow reads it to tell a new
    // game from a return to the screen.
    isNewGame = false;
}

bool ScreenInGame::TakesBoardTap() const {
    return TapGuard::AdmitsPressNow(GetNode());
}

void ScreenInGame::OnNewGame(bool isInteractable) {
    isNewGame = true;
    SetTimeCountdown();
    SetLevel();
    SetBtnHelperInteractable(isInteractable);
    SetRemainingLives();
}

HelperRow* ScreenInGame::GetHelperRow() const {
    const HudLayer* layer = m_InGameLayerDict.Current<HudLayer>();
    // Null when the current mode's layer is not a HudLayer, so a caller has to check.
    return layer ? layer->helperRow.Get() : nullptr;
}

void ScreenInGame::SetTimeCountdown() {
    // With false the seconds are only stored, so a timed layer does not start counting from this
    // call.
    if (auto* layer = m_InGameLayerDict.Current<IInGameTimeCountdown>())
        layer->SetTimeCountdown(GetZoomjamData().timeCountdown, false);
}

void ScreenInGame::SetLevel() {
    m_InGameLayerDict.Call(&IInGameLayer::SetLevel);
}

void ScreenInGame::SetBtnHelperInteractable(bool isInteractable) {
    m_InGameLayerDict.Call(&IInGameLayer::SetBtnHelperInteractable, isInteractable);
}

void ScreenInGame::SetHintHelperInteractable(bool isInteractable) {
    m_InGameLayerDict.Call(&IInGameLayer::SetHintHelperInteractable, isInteractable);
}

void ScreenInGame::SetMovesLeft(int movesLeft) {
    m_InGameLayerDict.Call(&IInGameSetMovesLeft::SetMovesLeft, movesLeft);
}

void ScreenInGame::ShowHintBarrier(bool isCanHint) {
    m_InGameLayerDict.Call(&IInGameBarrierV1::ShowHintBarrier, isCanHint);
}

void ScreenInGame::ShowHelperRemoveBarrier(bool isCanUseHelper) {
    m_InGameLayerDict.Call(&IInGameBarrierV1::ShowHelperRemoveBarrier, isCanUseHelper);
}

void ScreenInGame::AddCountdownTime(float increaseTime) {
    // Call cannot be used here: AddCountdownTime is overloaded, and its bare address would not
    // tell which one is meant.
    if (auto* layer = m_InGameLayerDict.Current<IInGameAddTimeCountdown>())
        layer->AddCountdownTime(increaseTime);
}

void ScreenInGame::AddCountdownTime(const Node& carPos, float increaseTime) {
    if (auto* layer = m_InGameLayerDict.Current<IInGameAddTimeCountdown>())
        layer->AddCountdownTime(carPos, increaseTime);
}

void ScreenInGame::SetRemainingLives() {
    // The data is read only when the layer takes lives; Call would evaluate its arguments in any
    // mode.
    if (auto* layer = m_InGameLayerDict.Current<IInGameLivesCollision>())
        layer->SetRemainingLives(GetZoomjamData().remainingLives, GetZoomjamData().isHaveExtraLife);
}

Vec2 ScreenInGame::GetGameViewSize() {
    InitGameView();
    return gameView->Size();
}

Vec3 ScreenInGame::GetGameViewCenter() {
    InitGameView();
    // The centre as a fraction of the screen: (540, 960) on a screen of 1080 by 1920 gives (0.5,
    // 0.5).
    return {gameView->ScreenRect().Center() / Screen::Size(), 0};
}

void ScreenInGame::SettingBtnFunction() {
    UI().EnqueuePopup(UI().GetPopUpInGameSettings());
}

bool ScreenInGame::HelperHelicopterFunction() {
    // The generic lambda is compiled for both car controllers, so each needs a RemoveRandomCar
    // whose result tells whether it acted.
    return RunHelper([](auto& rules) { return rules.RemoveRandomCar(); }, PlayerData().helperHelicopterCount,
                     "use_helper_plane_car");
}

bool ScreenInGame::HelperHintFunction() {
    return RunHelper([](auto& rules) { return rules.ShowHint(); }, PlayerData().hintCount, "use_helper_bulb_idea");
}

void ScreenInGame::ShowRewardAds(Action reward) {
    // Copies m_Showing at the time of the request. If it has changed when the ad pays out, the
    // reward is dropped and not applied to a later showing.
    const auto rewardIfCurrent = [this, showing = m_Showing, reward] {
        if (showing == m_Showing)
            reward();
    };
    Services().ShowRewardAds(rewardIfCurrent, {}, true);
}

// A board is built before this screen shows, and a hidden screen does not follow the window by itself.
void ScreenInGame::InitGameView() {
    // Works from the outside in: the canvas takes the size of the window, the safe area, if there
    // is one, fits itself, and the layout is rebuilt last. Rebuilding earlier would measure the
    // view from old sizes.
    UI().canvas->FitToScreen();
    if (auto* safeArea = layoutGroup->GetNode().GetInParent<SafeArea>())
        safeArea->Fit();
    LayoutRule::RebuildNow(layoutGroup->GetNode());
}

} // namespace Vorn
