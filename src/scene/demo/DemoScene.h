#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// A car circling a block under a popup, to show what the engine and the kit can do. It removes itself as soon as a
/// screen of the game shows.
void BuildDemoScene(Node& parent);

} // namespace Vorn
