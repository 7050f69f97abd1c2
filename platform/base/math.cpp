/*
 * Builds the engine's angle, rotation and smoothing functions on glm. Public angles are degrees
 * and become radians just before the trigonometry. Degenerate input, such as a zero axis or an
 * empty range, gives a neutral value in place of a NaN.
 */
#include "platform/base/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : Vector(0);
}

// Rounding must not turn an angle of 0 into 359.9999.
float PositiveDegrees(double radians) {
  const auto degrees = static_cast<float>(radians * kRadiansToDegrees);
  // Without this, -0.00005 would wrap to just under 360.
  if (std::abs(degrees) < 1e-4f) return 0;
  return Repeat(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Floor rounds down, so negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330.
  const float rest = value - std::floor(value / length) * length;
  // For a tiny negative value the sum can round to length itself, which lies outside the range.
  return rest >= 0 && rest < length ? rest : 0;
}

// With length 2, a value of 3 gives 2 - |3 - 2| = 1, on the way back down.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vector2 Normalized(Vector2 vector) { return NormalizedOrZero(vector); }

Vector3 Normalized(Vector3 vector) { return NormalizedOrZero(vector); }

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
  // The closed form of a critically damped spring.
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const Vector3 offset = current - target;
  const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
  const Vector3 nextOffset = (offset + drift) * decay;
  // A negative dot product means the step went past the target, so it ends there at rest.
  if (glm::dot(offset, nextOffset) < 0) {
    velocity = Vector3(0);
    return target;
  }
  velocity = (velocity - drift * stiffness) * decay;
  return target + nextOffset;
}

Quaternion FromEuler(Vector3 angles) {
  const Vector3 half = angles * (kDegreesToRadians / 2);
  const Quaternion x(std::cos(half.x), std::sin(half.x), 0, 0);
  const Quaternion y(std::cos(half.y), 0, std::sin(half.y), 0);
  const Quaternion z(std::cos(half.z), 0, 0, std::sin(half.z));
  // The rightmost factor acts first, which gives the order Z, X, Y.
  return y * x * z;
}

Vector3 ToEuler(Quaternion rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The length of the forward axis on the ground plane, which is the cosine of the pitch; near 0
  // the yaw can't be read from that axis.
  const double level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll are one turn.
  if (level < 1e-5) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)), PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
  const Vector3 unit = Normalized(axis);
  return unit == Vector3(0) ? Quaternion() : glm::angleAxis(angle * kDegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3(0)) return {};
  Vector3 x = Normalized(glm::cross(up, z));
  // Here up is zero or parallel to z. The substitute for a vertical z is chosen so that x stays +X
  // looking straight up or down.
  if (x == Vector3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : kForward * -z.y, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Inverse(Quaternion rotation) { return glm::inverse(rotation); }

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
          Vector4(position, 1)};
}

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) { return Vector3(matrix * Vector4(point, 1)); }

}  // namespace platform
