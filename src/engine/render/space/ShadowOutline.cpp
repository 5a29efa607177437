/*
 * Drops each hull point to the ground along the light's slant and keeps, for each of a ring of
 * directions, the cast point that lies furthest that way.
 */
#include "engine/render/space/ShadowOutline.h"

namespace Engine {

ShadowOutline::ShadowOutline(const Lighting& lighting) : m_Up(lighting.up), m_Slant(lighting.shadowSlant) {
    // Half a step off the axes, so that a box that stands square has no ties between its corners.
    for (int i = 0; i < CORNERS; ++i)
        m_Directions[i] = AngleAxis((i + 0.5f) * 360 / CORNERS, m_Up) * Axis::RIGHT;
}

ShadowOutline::Corners ShadowOutline::Cast(std::span<const Vec3> hull, const Mat4& world) const {
    constexpr int HALF = CORNERS / 2;
    Corners corners;
    std::array<float, CORNERS> reach;
    reach.fill(-INFINITY);
    for (Vec3 local : hull) {
        const Vec3 point = world * Vec4(local, 1);
        const float height = glm::dot(point, m_Up);
        // The ground passes through the origin. At height 2 a slant of (0.5, 0, 0) shifts the
        // point by 1; a point below ground is not shifted.
        const Vec3 cast = point - m_Up * height + m_Slant * std::max(height, 0.f);
        // Direction i + HALF is opposite to i, so one product serves both.
        for (int i = 0; i < HALF; ++i) {
            const float along = glm::dot(cast, m_Directions[i]);
            if (along > reach[i])
                reach[i] = along, corners[i] = cast;
            if (-along > reach[i + HALF])
                reach[i + HALF] = -along, corners[i + HALF] = cast;
        }
    }
    return corners;
}

} // namespace Engine
