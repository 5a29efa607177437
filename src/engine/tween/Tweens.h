#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace Engine {

class Node;

enum class RotateMode {
    /// Each angle goes the shorter way round.
    Shortest,
    /// Each angle goes the whole way from its present value in [0, 360) to the one given.
    Beyond360,
};

struct PathOptions {
    /// A Catmull-Rom curve through the points instead of straight legs.
    bool isCurved = false;
    /// Returns to the start, which is then reported as waypoint 0 again.
    bool isClosed = false;
    /// The points are local positions.
    bool isLocal = false;
    /// Above 0, the node's forward axis looks at the point this fraction of the path further on.
    float lookAhead = 0;
    /// Hears each point as the node reaches it, from 0 for the start. If it pauses the tween, the node rests exactly
    /// there.
    std::function<void(int index)> onWaypoint;
};

struct ShakeOptions {
    /// The greatest offset along each axis.
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// How many degrees a swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// Makes and finds tweens. The first argument of each maker owns the tween.
namespace Tweens {

/// Calls `show` with the eased progress from 0 to 1, after calling `begin` once.
Tween Drive(const Object& owner, float duration, std::function<void(double progress)> show, Action begin = {});

/// From whatever `get` gives when the tween starts. `T` is float, double, Vec2, Vec3 or Color.
template <class T>
Tween To(const Object& owner, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T to, float duration);

/// Tweens what `get` reads and `set` writes on the target, which owns the tween.
template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float duration) {
    return To<T>(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

/// The same for one component of a vector, which leaves the others as they are at each step.
template <class Target, class V>
Tween PropertyAxis(Target& target, V (Target::*get)() const, void (Target::*set)(V), int axis, float to,
                   float duration) {
    const auto read = [&target, get, axis] { return (target.*get)()[axis]; };
    const auto write = [&target, get, set, axis](float value) {
        V vector = (target.*get)();
        vector[axis] = value;
        (target.*set)(vector);
    };
    return To<float>(target, read, write, to, duration);
}

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set);

/// A call after `seconds` of real time; `SetRealTime(false)` makes it game time.
Tween Delay(const Object& owner, float seconds, Action action);

Sequence NewSequence(const Object& owner);

Tween Move(Node& node, Vec3 to, float duration);
Tween LocalMove(Node& node, Vec3 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween Scale(Node& node, Vec3 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween Rotate(Node& node, Quat to, float duration);
Tween LocalRotate(Node& node, Quat to, float duration);
Tween LocalRotate(Node& node, Vec3 toDegrees, float duration, RotateMode mode = RotateMode::Shortest);

/// Moves at an even speed through the points. Unless it stands on the first, the node's own position goes before them.
Tween Path(Node& node, std::vector<Vec3> points, float duration, PathOptions options = {});

/// These swing about the present local pose and end on it, also when they are killed. Their ease shapes the whole
/// course of time, and is `Linear` unless set.
Tween ShakePosition(Node& node, float duration, ShakeOptions options);
/// `elasticity` is how far the swings back go past the rest pose, from 0 to 1.
Tween PunchRotation(Node& node, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// The empty id matches nothing.
void Kill(std::string_view id);
void Pause(std::string_view id);
void Play(std::string_view id);

void KillOwnedBy(const Object& owner);

int ActiveCount();

} // namespace Tweens
} // namespace Engine
