#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// What a child asks of the layout group above it, when keeping its own size is not enough.
class LayoutElement : public Component {
public:
    float minWidth = 0;
    float minHeight = 0;
    /// Its share of the room that a row or column has left over. A child with a share starts from its minimum.
    float flexible = 0;
    /// The group neither places it nor makes room for it.
    bool ignoreLayout = false;
};

} // namespace Engine
