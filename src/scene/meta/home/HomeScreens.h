#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// The two homes, and the screens and popups that belong to them.
void AddHomeScreens(Node& screens, Node& popups);

} // namespace Vorn
