#pragma once

#include "core/config/GameConfig.h"

namespace Vorn {

/// Reads the root configuration and everything that it holds from assets/config.
std::shared_ptr<GameConfig> LoadGameConfig();

} // namespace Vorn
