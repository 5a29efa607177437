/*
 * Defines the two helpers as sets of plain functions, so that the same code can run, stock and
 * sell either. The lambdas capture nothing, which lets them convert to function pointers, and they
 * look up the player and the popups only when called, not during static initialisation.
 */
#include "ui/level/Helper.h"

#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"

namespace Vorn {

const Helper Helper::HELICOPTER{
    .name = "helicopter",
    .adPosition = "remove",
    .run = ScreenInGame::HelperHelicopterFunction,
    .stock = [] { return GameAccess::PlayerData().helperHelicopterAmount; },
    .setStock = [](int amount) { GameAccess::PlayerData().SetHelperHelicopterAmount(amount); },
    .gemPopup = []() -> ScreenUI& { return UIGroup::GetPopUpHelperGemHelicopter(); },
};

const Helper Helper::HINT{
    .name = "hint",
    .adPosition = "hint",
    .run = ScreenInGame::HelperHintFunction,
    .stock = [] { return GameAccess::PlayerData().helperHintAmount; },
    .setStock = [](int amount) { GameAccess::PlayerData().SetHelperHintAmount(amount); },
    .gemPopup = []() -> ScreenUI& { return UIGroup::GetPopUpHelperGemHint(); },
};

} // namespace Vorn
