#pragma once

#include "core/Vorn.h"
#include "engine/base/Math.h"

#include <cmath>

/// The course of the home map's road. Points are measured from the middle of a path's bottom edge. The course repeats
/// with every path and runs straight up where two paths meet, so that neither overhangs the other.
namespace Vorn::SagaMap::SagaRoad {

inline constexpr float PATH_HEIGHT = 3600;
inline constexpr int LEVELS_PER_PATH = 10;
inline constexpr float LEVEL_SPACING = PATH_HEIGHT / LEVELS_PER_PATH;

inline Vec2 PointAt(float y) {
    const float turn = 2 * PI * y / PATH_HEIGHT;
    return {185 * std::cos(3 * turn) - 50 * std::cos(turn), y};
}

/// Of length 1, and always upwards.
inline Vec2 DirectionAt(float y) {
    return glm::normalize(PointAt(y + 1) - PointAt(y - 1));
}

/// Where the path's node of that index stands.
inline Vec2 LevelPoint(int index) {
    return PointAt((index + 0.5f) * LEVEL_SPACING);
}

/// Where that node's mechanic is announced: beside it, on the side that has more room.
inline Vec2 SignPoint(int index) {
    const Vec2 level = LevelPoint(index);
    return level + Vec2(level.x > 0 ? -245 : 245, 0);
}

} // namespace Vorn::SagaMap::SagaRoad
