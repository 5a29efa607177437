#pragma once

#include "core/Vorn.h"

namespace Engine {
class Node;
}

namespace Vorn {

class BoardGroup;
class GameConfig;

/// Loads the road board's configuration and gives it, and the shop's cars, their templates.
void LoadZoomjamConfigs(GameConfig& config);

/// The road board's environment, without a level.
BoardGroup& BuildZoomjam(Node& root);

} // namespace Vorn
