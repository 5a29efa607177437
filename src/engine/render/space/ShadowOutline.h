#pragma once

#include "engine/render/Lighting.h"

#include <array>
#include <span>

namespace Engine {

/// Casts the shadows of convex hulls on the ground. An outline is the point of the shadow that reaches furthest in
/// each of a fixed fan of directions, so it needs no sorting and every corner knows which way is out.
class ShadowOutline {
public:
    static constexpr int CORNERS = 12;
    using Corners = std::array<Vec3, CORNERS>;

    explicit ShadowOutline(const Lighting& lighting = {});

    Corners Cast(std::span<const Vec3> hull, const Mat4& world) const;
    const Corners& Directions() const { return m_Directions; }

private:
    Vec3 m_Up;
    Vec3 m_Slant;
    Corners m_Directions;
};

} // namespace Engine
