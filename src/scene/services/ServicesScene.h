#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// Installs the outside services and adds the services' controllers under `parent`, in their start order. They come
/// after the data controller and before the game controller.
void BuildServiceControllers(Node& parent);
/// What the services show: the consent panel and the house ads over the game, and the billboard, which is seen only
/// while the road board is.
void BuildServiceViews(Node& root, Node& roadBoard);

} // namespace Vorn
