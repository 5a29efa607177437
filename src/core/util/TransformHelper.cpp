/*
 * Gradual turning about z, and size calculations for fitting sprites to a grid.
 */
#include "core/util/TransformHelper.h"

#include "engine/scene/Time.h"

#include <cmath>

namespace Vorn::TransformHelper {
namespace {

constexpr float TURN_DEGREES_PER_SECOND = 1500;

} // namespace

void SetRotateZ(Node& node, float angleZ) {
    const Quat target = Euler({0, 0, angleZ});
    // A quaternion and its negative are the same rotation, so the sign is dropped.
    const float cosine = std::abs(glm::dot(node.Rotation(), target));
    // Almost there: snapping avoids dividing by an angle near zero.
    if (cosine > 0.999999f)
        return node.SetRotation(target);
    const float remaining = glm::degrees(2 * std::acos(cosine));
    // With 25 degrees for this frame and 100 remaining, it goes a quarter of the way.
    node.SetRotation(glm::slerp(node.Rotation(), target, Clamp01(TURN_DEGREES_PER_SECOND * Time::Delta() / remaining)));
}

Vec3 GetSizeGridsFit(Vec2 gridSize, int width, int height, float space) {
    const Vec2 cells(width, height);
    // Three cells with a space of 0.1 span 3 + 2 * 0.1 = 3.2 cells.
    return {gridSize * (cells + (cells - 1.0f) * space), 0};
}

Vec3 GetScaleSpriteFit(Sprite sprite, Vec2 gridSize, int width, int height, float space, float angleZ) {
    Vec2 size = GetSizeGridsFit(gridSize, width, height, space);
    // A quarter turn makes the sprite's width cover the grid's height.
    if (angleZ == 90 || angleZ == 270 || angleZ == -90)
        size = {size.y, size.x};
    return {size / sprite.Size(), 1};
}

} // namespace Vorn::TransformHelper
