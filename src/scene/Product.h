/*
 * Gives the platform host the game's name, identifier and version.
 */
#pragma once

#include "engine/platform/host/Product.h"

namespace Vorn {

inline Engine::Product GameProduct() {
    return {.name = "Zoomjam", .identifier = "org.vorn.zoomjam", .version = "1.0.0"};
}

} // namespace Vorn
