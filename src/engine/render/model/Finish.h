#pragma once

#include "engine/render/model/Mesh.h"
#include "engine/render/model/Surface.h"

namespace Engine {

/// How a surface looks: a fixed colour plus a share of each material slot.
struct Finish {
    Vec3 color{0};
    Vec2 paint{0};
    float gloss = 0;
    float glow = 0;

    /// Below 1 mixes in black; above 1 white, up to 2.
    Finish Shaded(float shade) const;
    /// The surface as a mesh whose finish runs from this at the bottom to `top`. An edge that turns by less
    /// than `creaseAngle` degrees looks smooth.
    Mesh Cover(const Surface& surface, const Finish& top, float creaseAngle) const;
};

} // namespace Engine
