#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed, Y up, Z forward. Angles are degrees.
namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // the identity when default-constructed
using Matrix4 = glm::mat4;     // likewise

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// From `from` at 0 to `to` at 1, and no further.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
// `value` wrapped into [0, length).
float Repeat(float value, float length);
// Rises from 0 to `length`, falls back, and so on.
float PingPong(float value, float length);
// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);

// The zero vector stays zero.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

// One step of a critically damped follow that arrives in about `smoothTime` and never overshoots.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

// Turns about Z, then X, then Y.
Quaternion FromEuler(Vector3 angles);
// Each angle is in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
// Turns +Z to `forward`; the identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion Inverse(Quaternion rotation);
// Along the shortest way. `t` may leave [0, 1].
Quaternion Slerp(Quaternion from, Quaternion to, float t);

// Scales, then turns, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
Vector3 TransformPoint(const Matrix4& matrix, Vector3 point);

}  // namespace platform
