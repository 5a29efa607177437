#pragma once

#include "core/random/SubtractiveGenerator.h"
#include "engine/base/Geometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"

/// Draws from the engine's global random, unless a seed is given.
namespace Vorn::RandomHelper {

using Random::Range;

inline int RangeWithSeed(int seed, int min, int max) {
    return SubtractiveGenerator(seed).Next(min, max);
}

inline Vec3 RandomPointInBounds(const Bounds& bounds) {
    return Vec3{Range(bounds.min.x, bounds.max.x), Range(bounds.min.y, bounds.max.y),
                Range(bounds.min.z, bounds.max.z)};
}

/// In world space.
inline Vec3 GetRandomPointInsideCollider(const BoxCollider& box) {
    return box.GetNode().ToWorld(box.Center() + RandomPointInBounds({-box.Size() / 2.0f, box.Size() / 2.0f}));
}

} // namespace Vorn::RandomHelper
