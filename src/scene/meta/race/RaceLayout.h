#pragma once

#include "scene/kit/Kit.h"

namespace Vorn {

class PopUpLoseProgressWinStreak;
class PopUpRaceWinStreak;
class ScreenWinStreak;

void BuildRaceScreen(ScreenWinStreak& screen);
void BuildRaceEntryPopup(PopUpRaceWinStreak& popup);
void BuildRaceQuitPopup(PopUpLoseProgressWinStreak& popup);

} // namespace Vorn
