/*
 * Answers how far a turned box reaches, whether two overlap and where a ray enters. Enclosure and
 * Overlaps both rest on Reach; Intersect works in the box's own axes instead.
 */
#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float TOLERANCE = 1e-5f;

/// Half the length of the box's shadow on a direction.
float Reach(const OrientedBox& box, Vec3 direction) {
    // A vector times the matrix gives its dot product with each axis.
    return glm::dot(glm::abs(direction * box.axes), box.halfSize);
}

} // namespace

Bounds OrientedBox::Enclosure() const {
    const Vec3 reach(Reach(*this, Axis::RIGHT), Reach(*this, Axis::UP), Reach(*this, Axis::FORWARD));
    return {center - reach, center + reach};
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    // Two boxes are apart exactly when their shadows are, on a face normal of one or across an edge of each.
    const auto separates = [&](Vec3 direction) {
        // The tolerance makes boxes that merely touch count as apart despite rounding.
        return std::abs(glm::dot(other.center - center, direction)) >
               Reach(*this, direction) + Reach(other, direction) - TOLERANCE;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axes[i]) || separates(other.axes[i]))
            return false;
        // Nearly parallel edges give a cross product too short to normalize, and the face normals
        // already cover that case.
        for (int j = 0; j < 3; ++j)
            if (const Vec3 across = glm::cross(axes[i], other.axes[j]);
                glm::length(across) > 0.01f && separates(glm::normalize(across)))
                return false;
    }
    return true;
}

std::optional<float> OrientedBox::Intersect(const Ray& ray) const {
    const Vec3 origin = (ray.origin - center) * axes, direction = ray.direction * axes;
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces cannot cross them, so it misses unless it starts
        // between them.
        if (std::abs(direction[i]) < TOLERANCE) {
            if (std::abs(origin[i]) > halfSize[i])
                return std::nullopt;
            continue;
        }
        const float middle = -origin[i] / direction[i], half = halfSize[i] / std::abs(direction[i]);
        // From -5 with direction 1, a half size of 1 is crossed from 4 to 6. Starting `enter` at 0
        // yields 0 from inside and rejects a box behind the origin, whose `leave` is negative.
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Engine
