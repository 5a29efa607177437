#pragma once

#include "core/Vorn.h"

namespace Engine {
class Node;
}

namespace Vorn {

class UIGroup;

/// Builds the canvas, the event system, and every screen and popup, all hidden.
UIGroup& BuildUIRoot(Node& parent);

} // namespace Vorn
