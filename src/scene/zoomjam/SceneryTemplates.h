#pragma once

#include "core/Vorn.h"

namespace Vorn {

class ZoomjamLevelConfig;

/// The tiles of road, verge and railway.
void AddSceneryTemplates(ZoomjamLevelConfig& config);

} // namespace Vorn
