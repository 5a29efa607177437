#pragma once

#include "engine/base/Color.h"

#include <array>

namespace Engine {

/// What the paintable surfaces of a mesh are covered with. A small value: copy it freely.
struct Material {
    Color color{1, 1, 1, 1};
    /// 0 takes the scene's light; 1 shines with its own colour.
    float glow = 0;

    bool operator==(const Material&) const = default;
};

/// A mesh has two material slots, `paint` and `paint2` in a model file.
using MaterialSlots = std::array<Material, 2>;

} // namespace Engine
