#pragma once

#include "modes/unpuzzle/UnpuzzleGroup.h"

namespace Vorn {

/// The Escape mode's group on `node`: its camera, its three car parks and the town round them, and its templates.
Unpuzzle::UnpuzzleGroup& BuildUnpuzzle(Node& node);

} // namespace Vorn
