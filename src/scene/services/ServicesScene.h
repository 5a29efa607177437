#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// Installs the outside services and adds the services' controllers under `parent`, in their start order. They come
/// after the data controller and before the game controller.
void BuildServiceControllers(Node& parent);
/// What the services show over the game: the consent panel and the house ads.
void BuildServiceOverlays(Node& root);

} // namespace Vorn
