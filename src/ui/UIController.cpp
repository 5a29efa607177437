/*
 * Switches the level screens in answer to game events. At start it prepares the layers of the
 * in-game, win and lose screens. After that a win, a loss or a continue shows its screen directly,
 * while a new game passes through HandleNewGame, which may put the new-car reveal first.
 */
#include "ui/UIController.h"

#include "core/flow/GamePlayGroup.h"
#include "meta/shop/ScreenUnlockNewCar.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/level/ScreenLevelLose.h"
#include "ui/level/ScreenLevelWin.h"
#include "ui/popups/PopUpHelperGem.h"

namespace Vorn {

void UIController::BehaviourStart() {
    UI().GetScreenInGame()->InitLayerDict();
    UI().GetScreenLevelWin()->InitLayerDict();
    UI().GetScreenLevelLose()->InitLayerDict();
}

void UIController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::GamePlay::NEW_GAME)
        HandleNewGame();
    else if (gameEvent == EventList::GamePlay::LEVEL_WIN)
        UI().ShowScreen(UI().GetScreenLevelWin());
    else if (gameEvent == EventList::GamePlay::LEVEL_LOSE)
        UI().ShowScreen(UI().GetScreenLevelLose());
    else if (gameEvent == EventList::GamePlay::LEVEL_CONTINUE)
        UI().ShowScreen(UI().GetScreenInGame());
}

void UIController::HandleNewGame() {
    // Popups still waiting from before would otherwise open over the new game.
    UI().ClearQueuePopup();
    if (GetGamePlayData().isShowUnlockNewCar) {
        // The reveal ends by raising the event again.
        UI().GetScreenUnlockNewCar()->unlockCarStrategy = UnlockCarStrategy::Gameplay;
        // Leaves the resets below to the second event. The flag must be off by then, or the reveal
        // would show again.
        return UI().ShowScreen(UI().GetScreenUnlockNewCar());
    }
    if (GetGame().hasGemShop) {
        UI().GetPopUpHelperGemHelicopter()->ResetUseCount();
        UI().GetPopUpHelperGemHint()->ResetUseCount();
    }
    UI().GetScreenInGame()->OnNewGame(true);
    UI().ShowScreen(UI().GetScreenInGame());
    UI().GetScreenLevelLose()->ResetLoseCount();
}

} // namespace Vorn
