/*
 * Declares the builders for the race screen and for the popups that enter and leave the race.
 */
#pragma once

#include "meta/race/PopUpLoseProgressWinStreak.h"
#include "meta/race/PopUpRaceWinStreak.h"
#include "meta/race/ScreenWinStreak.h"

namespace Vorn {

void BuildRaceScreen(ScreenWinStreak& screen);
void BuildRaceEntryPopup(PopUpRaceWinStreak& popup);
void BuildRaceQuitPopup(PopUpLoseProgressWinStreak& popup);

} // namespace Vorn
