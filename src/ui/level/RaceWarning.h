#pragma once

#include "engine/base/Action.h"

// Giving up a saga level loses the win-streak race, so the player is asked first.
namespace Vorn::RaceWarning {

/// Whether the level in play is part of a race.
bool IsRacing();

/// `quitAction` runs if the player confirms, once the race has been lost.
void Ask(Engine::Action quitAction);

} // namespace Vorn::RaceWarning
