/*
 * Declares the two builders that fill the result screens.
 */
#pragma once

#include "ui/level/ScreenLevelLose.h"
#include "ui/level/ScreenLevelWin.h"

namespace Vorn {

void BuildLevelLoseScreen(ScreenLevelLose& screen);
void BuildLevelWinScreen(ScreenLevelWin& screen);

} // namespace Vorn
