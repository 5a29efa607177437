/*
 * Makes the tweens that move, scale and turn a node. Most pair a getter with a setter and leave
 * the interpolation to a shared helper. Quaternion turns are interpolated here, and turns in
 * degrees first adjust their starting angles.
 */
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

#include <memory>

namespace Engine::Tweens {
namespace {

Tween TweenRotation(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Quat to, float duration) {
    // Shared because two functions need it: the last one given to `Drive` stores the starting
    // rotation, and `show` reads it. `glm::slerp` then takes the shorter way round.
    const auto from = std::make_shared<Quat>();
    const auto show = [=, &node](double progress) { (node.*set)(glm::slerp(*from, to, static_cast<float>(progress))); };
    return Drive(node, duration, show, [=, &node] { *from = (node.*get)(); });
}

} // namespace

Tween Move(Node& node, Vec3 to, float duration) {
    return Property(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween LocalMove(Node& node, Vec3 to, float duration) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween LocalMoveX(Node& node, float to, float duration) {
    return PropertyAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, duration);
}

Tween LocalMoveY(Node& node, float to, float duration) {
    return PropertyAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, duration);
}

Tween Scale(Node& node, Vec3 to, float duration) {
    return Property(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, Vec3(to), duration);
}

Tween Rotate(Node& node, Quat to, float duration) {
    return TweenRotation(node, &Node::Rotation, &Node::SetRotation, to, duration);
}

Tween LocalRotate(Node& node, Quat to, float duration) {
    return TweenRotation(node, &Node::LocalRotation, &Node::SetLocalRotation, to, duration);
}

Tween LocalRotate(Node& node, Vec3 toDegrees, float duration, RotateMode mode) {
    const auto get = [=, &node] {
        Vec3 from = node.LocalEulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // Shifts the start, not the target, so the tween ends on the very angles that were
            // asked for. From 350 to 10 the difference is 20, so it runs from -10 to 10 instead of
            // back through 340 degrees.
            if (mode == RotateMode::Shortest)
                from[axis] = toDegrees[axis] - DeltaAngle(from[axis], toDegrees[axis]);
            else if (from[axis] > 359.99f) // a rounding error below 0, which must not add a whole turn
                from[axis] = 0;
        }
        return from;
    };
    // Angles are tweened as plain numbers, so outside `Shortest` a target of 720 from 0 makes two
    // whole turns.
    return To(node, get, std::bind_front(&Node::SetLocalEulerAngles, &node), toDegrees, duration);
}

} // namespace Engine::Tweens
