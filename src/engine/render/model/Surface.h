#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// Bare triangles, clockwise from outside. The shapes below stand on y = 0, centred on the y axis.
struct Surface {
    std::vector<Vec3> points;
    std::vector<std::array<int, 3>> triangles;

    /// `round` is the radius of the upright edges and `bevel` that of the top ones. No height gives a flat plate.
    static Surface Box(Vec3 size, float round, float bevel);
    /// An outline of (x, z) points, in either order and possibly concave, raised to a height.
    static Surface Prism(std::vector<Vec2> outline, float height, float bevel);
    /// A profile of (radius, y) points, bottom to top, swept from +z towards +x through an angle in degrees.
    static Surface Lathe(std::span<const Vec2> profile, int sides, float sweep = 360);
    static Surface Cylinder(float radius, float height, float bevel, int sides);
    /// Centred on the origin.
    static Surface Sphere(float radius, int sides);

    /// Scales the top by `taper` and shifts it by `lean` (both x and z); the bottom stays, the rest follows.
    void Deform(Vec2 taper, Vec2 lean);
    /// 0 at the lowest point and 1 at the highest, for each point.
    std::vector<float> RelativeHeights() const;
    /// The planes of the triangles. What lies behind all of them is inside a closed surface, convex or not.
    std::vector<Vec4> Planes() const;
    /// As long as twice the triangle's area.
    Vec3 Normal(const std::array<int, 3>& triangle) const;
};

} // namespace Engine
