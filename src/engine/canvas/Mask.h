#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Limits what is drawn and tapped below its node to the node's rectangle. When the node has an Image with a sprite,
/// what is drawn also takes the shape of that sprite, whatever the image's colour; of nested shapes only the innermost
/// counts.
class Mask final : public Component {
public:
    /// Draw the node's own graphic too.
    bool showGraphic = true;
    /// Cut the sprite's shape out of what is below, and leave the rest.
    bool inverted = false;
};

} // namespace Engine
