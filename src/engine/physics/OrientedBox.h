#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace Engine {

/// A box at any angle.
struct OrientedBox {
    Vec3 center;
    Vec3 halfSize;
    /// The box's own axes, each of length 1.
    glm::mat3 axes;

    Bounds Enclosure() const;
    /// Boxes that only share a face do not overlap.
    bool Overlaps(const OrientedBox& other) const;
    /// How far along the ray it enters the box; 0 from inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

} // namespace Engine
