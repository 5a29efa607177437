/*
 * Copies what the passes need from the camera, derives the side planes from its matrix, and
 * answers what is in view and which pixels a set of points covers.
 */
#include "engine/render/space/View.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

#include <cstring>

namespace Engine {

View::View(const Camera& camera)
    : viewProjection(camera.ViewProjection()), position(camera.GetNode().Position()), right(camera.GetNode().Right()),
      up(camera.GetNode().Up()), forward(camera.GetNode().Forward()), lighting(camera.lighting) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 4; ++side) {
        // A point is inside when -w <= x <= w, which gives the planes w - x and w + x, then the
        // same for y. Dividing by the normal's length makes the dot product in Sees a true
        // distance.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
        m_Sides[side] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(Vec3 center, float radius) const {
    for (const Vec4& side : m_Sides)
        if (glm::dot(side, Vec4(center, 1)) < -radius)
            return false;
    return true;
}

Rect View::ScreenBox(std::span<const Vec3> points) const {
    constexpr float NEAREST_DEPTH = 1e-4f;
    const Vec2 screen = Screen::Size();
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec3& point : points) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        // At or behind the camera the division would blow up or mirror the point.
        if (clip.w < NEAREST_DEPTH)
            return Rect::FromCorners({0, 0}, screen);
        // From -1..1 to pixels: 0.5 on a width of 800 gives 600.
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) / 2.f * screen;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return points.empty() ? Rect() : Rect::FromCorners(min, max);
}

bool View::operator==(const View& other) const {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return same(viewProjection, other.viewProjection) && same(forward, other.forward) && same(lighting, other.lighting);
}

} // namespace Engine
