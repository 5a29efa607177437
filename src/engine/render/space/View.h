#pragma once

#include "engine/render/Lighting.h"

namespace Engine {

class Camera;

/// What the passes of a frame need to know of its camera.
struct View {
    View() = default;
    explicit View(const Camera& camera);

    /// False only when none of the sphere is between the four sides of the view.
    bool Sees(Vec3 center, float radius) const;

    Mat4 viewProjection;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Lighting lighting;

private:
    Vec4 m_Sides[4];
};

} // namespace Engine
