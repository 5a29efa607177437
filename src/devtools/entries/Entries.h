#pragma once

#include "core/GameTypes.h"

namespace VornModules {
class CheatCode;
}

namespace Vorn {

/// What the game puts into the developer console. The entries change the profile in memory; the next save writes it.
namespace Entries {

/// Level jumps, grants, countdowns, forced results, unlocks and resets.
void AddGameEntries(VornModules::CheatCode& console);
/// The steps that rewrite assets from spreadsheets.
void AddEditorEntries(VornModules::CheatCode& console);

/// The largest int for the modes that go on for ever.
int LastLevelOf(GameMode mode);

} // namespace Entries
} // namespace Vorn
