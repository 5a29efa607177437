#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Lighting.h"

#include <span>

namespace Engine {

class Camera;

/// What the passes of a frame need to know of its camera.
struct View {
    View() = default;
    explicit View(const Camera& camera);

    /// False only when none of the sphere is between the four sides of the view.
    bool Sees(Vec3 center, float radius) const;
    /// The screen pixels around the points; the whole screen when one of them is behind the camera.
    Rect ScreenBox(std::span<const Vec3> points) const;
    /// Whether the passes would draw the same picture through either.
    bool operator==(const View& other) const;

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
