#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;

namespace Axis {
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
} // namespace Axis

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// Not clamped: a `t` outside [0, 1] extrapolates.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, clamped to [0, 1]; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);

/// Halves go to the even neighbour.
int RoundToInt(float value);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);

/// The zero vector when the length is at most 0.00001.
Vec3 Normalized(Vec3 vector);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);

/// The inverse of Euler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation whose forward axis is `forward` and whose up axis is as near to `up` as that allows.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::UP);

} // namespace Engine
