#pragma once

#include "core/Vorn.h"

namespace Engine {
class Node;
}

namespace Vorn {

/// The module host, and below it the console with its two overlays, the sheet module and the notifications.
void BuildDevTools(Node& root);

} // namespace Vorn
