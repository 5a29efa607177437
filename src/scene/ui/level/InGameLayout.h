/*
 * Declares the builder that AddScreen runs on a new ScreenInGame.
 */
#pragma once

#include "ui/level/ScreenInGame.h"

namespace Vorn {

void BuildInGameScreen(ScreenInGame& screen);

} // namespace Vorn
