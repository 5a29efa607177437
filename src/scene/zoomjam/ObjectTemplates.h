#pragma once

#include "core/Vorn.h"
#include "engine/scene/Template.h"

namespace Vorn {

class ZoomjamLevelConfig;

/// Whatever stands or moves on a road board and is no vehicle: from obstacles and barriers to the rescue's goal.
void AddObjectTemplates(ZoomjamLevelConfig& config);

/// Hovers over its origin on a board that lies in z = 0.
Template<> HelicopterTemplate();

} // namespace Vorn
