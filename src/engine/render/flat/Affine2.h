#pragma once

#include "engine/base/Geometry.h"

namespace Engine {

/// A linear map of the plane followed by a move: where the two unit axes and the origin go.
struct Affine2 {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// By how much it multiplies areas; negative for a mirror image.
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// Only for a map whose determinant is not 0.
    Affine2 Inverse() const {
        const Vec2 inverseX = Vec2(y.y, -x.y) / Determinant();
        const Vec2 inverseY = Vec2(-y.x, x.x) / Determinant();
        return {inverseX, inverseY, -(inverseX * origin.x + inverseY * origin.y)};
    }

    /// The upright box round the image of a rectangle.
    Rect BoxAround(const Rect& rect) const {
        const Vec2 centre = (*this)(rect.Center());
        const Vec2 reach = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) / 2.0f;
        return Rect::FromCorners(centre - reach, centre + reach);
    }

    bool operator==(const Affine2&) const = default;
};

} // namespace Engine
