#pragma once

#include <cmath>

#include "framework/vocabulary.h"

// Steps on the spaces' plane, shared by the camera and its operator.
namespace Ondrix::Spaces {

// A squared length below this is no move at all.
inline constexpr float kNoMove = 1e-10f;

inline float SquaredLength(Vector2 vector) { return glm::dot(vector, vector); }

// Moves by `maxDelta` at most, and stops on the target.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  const Vector2 gap = target - current;
  const float distance = glm::length(gap);
  if (distance <= maxDelta || distance == 0) return target;
  return current + gap / distance * maxDelta;
}

// Turns the shorter way round.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float gap = DeltaAngle(current, target);
  if (std::abs(gap) <= maxDelta) return target;
  return current + std::copysign(maxDelta, gap);
}

}  // namespace Ondrix::Spaces
