/*
 * Scalar, angle and rotation helpers that keep no state. The angle functions build on Repeat and
 * the rotation ones on Normalized, whose zero result marks a direction too short to use.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-30, 360) gives 330. A tiny negative value can round up to the length itself, which
    // would break the half-open range, so it becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vec3(0);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::UP) * AngleAxis(degrees.x, Axis::RIGHT) * AngleAxis(degrees.z, Axis::FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[0][1], m[1][1]);
    Vec3 radians(std::atan2(-m[2][1], cosX), 0, 0);
    // Near zero, the arguments of both atan2 calls below would vanish and leave y and z
    // undetermined.
    if (cosX > 0.0001f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis: y takes the whole turn.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Happens when up is parallel to forward. For a vertical view the substitute's sign follows
    // z.y, so x comes out as (1, 0, 0) looking up or down.
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? Axis::UP : Axis::FORWARD * -z.y, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace Engine
