#pragma once

#include "core/Vorn.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

/// Changes one component of a transform and leaves the others.
namespace Vorn::TransformHelper {

inline Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

inline void SetX(Node& node, float x) {
    node.SetPosition(WithAxis(node.Position(), 0, x));
}

inline void SetY(Node& node, float y) {
    node.SetPosition(WithAxis(node.Position(), 1, y));
}

inline void SetZ(Node& node, float z) {
    node.SetPosition(WithAxis(node.Position(), 2, z));
}

inline void SetLocalX(Node& node, float x) {
    node.SetLocalPosition(WithAxis(node.LocalPosition(), 0, x));
}

inline void SetLocalY(Node& node, float y) {
    node.SetLocalPosition(WithAxis(node.LocalPosition(), 1, y));
}

inline void SetLocalZ(Node& node, float z) {
    node.SetLocalPosition(WithAxis(node.LocalPosition(), 2, z));
}

inline void SetRotateX(Node& node, float x) {
    node.SetEulerAngles(WithAxis(node.EulerAngles(), 0, x));
}

inline void SetRotateY(Node& node, float y) {
    node.SetEulerAngles(WithAxis(node.EulerAngles(), 1, y));
}

/// Turns towards the angle about z by one frame's worth; call it every frame to get there.
void SetRotateZ(Node& node, float angleZ);

/// The size of `width` by `height` cells with gaps of `space` cells between them.
Vec3 GetSizeGridsFit(Vec2 gridSize, int width, int height, float space);
/// The scale at which a sprite, turned by angleZ, covers those cells.
Vec3 GetScaleSpriteFit(Sprite sprite, Vec2 gridSize, int width, int height, float space, float angleZ);

} // namespace Vorn::TransformHelper
