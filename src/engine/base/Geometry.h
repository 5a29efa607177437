#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// An axis-aligned rectangle; (x, y) is its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }

    Rect Moved(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    /// Wider by `margin` on every side.
    Rect Grown(Vec2 margin) const { return FromCorners(Min() - margin, Max() + margin); }
    /// Without area when the two do not overlap.
    Rect Intersection(const Rect& o) const {
        const Vec2 min = glm::max(Min(), o.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), o.Max())));
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
};

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
