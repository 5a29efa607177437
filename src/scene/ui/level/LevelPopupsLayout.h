/*
 * Declares one builder for each popup of a level. AddPopup deduces the type to create from the
 * parameter, so each takes exactly its own popup.
 */
#pragma once

#include "ui/popups/LifePopups.h"
#include "ui/popups/PopUpHelperGem.h"
#include "ui/popups/PopUpInGameSettings.h"
#include "ui/popups/PopUpMoreLivesToPlay.h"

namespace Vorn {

void BuildPausePopup(PopUpInGameSettings& popup);
void BuildHelicopterPopup(PopUpHelperGemHelicopter& popup);
void BuildHintPopup(PopUpHelperGemHint& popup);
void BuildBoosterLifePopup(PopUpBoosterLife& popup);
void BuildExtraLifePopup(PopUpExtraLife& popup);
void BuildMoreLivesPopup(PopUpMoreLivesToPlay& popup);

} // namespace Vorn
