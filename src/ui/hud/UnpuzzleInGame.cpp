/*
 * Writes the title and the move count of the escape board, and gives its replay button the replay
 * action of the settings popup.
 */
#include "ui/hud/UnpuzzleInGame.h"

#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/popups/PopUpInGameSettings.h"

#include <fmt/format.h>

namespace Vorn {

void UnpuzzleInGame::SetLevel() {
    txtLevel->SetText(fmt::format("Escape {}", PlayerData().levelUnpuzzle));
}

void UnpuzzleInGame::SetMovesLeft(int movesLeft) {
    // Unlike the shared WriteMovesLeft, this never hides the text.
    txtMovesLeft->SetText(fmt::format("Moves: <color=green>{}</color>", movesLeft));
}

void UnpuzzleInGame::Awake() {
    HudLayer::Awake();
    UI().GetScreenInGame()->AddButtonDisableOnClick(*btnReplay,
                                                    [] { UI().GetPopUpInGameSettings()->ReplayBtnFunction(); });
}

} // namespace Vorn
