#pragma once

#include "modes/unpuzzle/UnpuzzleLevel.h"

namespace Vorn {

namespace Unpuzzle {
class UnpuzzleCarsController;
}

/// Everything that an Escape level is built from: the objects on its cells and the roads round them.
void AddBoardTemplates(Unpuzzle::UnpuzzleLevel& level);

void AddEffectTemplates(Unpuzzle::UnpuzzleCarsController& rules);

} // namespace Vorn
