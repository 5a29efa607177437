#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

#include <memory>

namespace Engine::Tweens {
namespace {

Tween TweenVector(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, float duration) {
    return To(node, std::bind_front(get, &node), std::bind_front(set, &node), to, duration);
}

Tween TweenRotation(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Quat to, float duration) {
    const auto from = std::make_shared<Quat>();
    const auto show = [=, &node](double progress) { (node.*set)(glm::slerp(*from, to, static_cast<float>(progress))); };
    return Drive(node, duration, show, [=, &node] { *from = (node.*get)(); });
}

Tween LocalMoveAlong(Node& node, int axis, float to, float duration) {
    const auto get = [&node, axis] { return node.LocalPosition()[axis]; };
    const auto set = [&node, axis](float value) {
        Vec3 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return To(node, get, set, to, duration);
}

} // namespace

Tween Move(Node& node, Vec3 to, float duration) {
    return TweenVector(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween LocalMove(Node& node, Vec3 to, float duration) {
    return TweenVector(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween LocalMoveX(Node& node, float to, float duration) {
    return LocalMoveAlong(node, 0, to, duration);
}

Tween LocalMoveY(Node& node, float to, float duration) {
    return LocalMoveAlong(node, 1, to, duration);
}

Tween Scale(Node& node, Vec3 to, float duration) {
    return TweenVector(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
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
            if (mode == RotateMode::Shortest)
                from[axis] = toDegrees[axis] - DeltaAngle(from[axis], toDegrees[axis]);
            else if (from[axis] > 359.99f) // a rounding error below 0, which must not add a whole turn
                from[axis] = 0;
        }
        return from;
    };
    return To(node, get, std::bind_front(&Node::SetLocalEulerAngles, &node), toDegrees, duration);
}

} // namespace Engine::Tweens
