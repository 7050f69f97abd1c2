/*
 * Combines axis-aligned rectangles and boxes by their corners, componentwise.
 */
#include "platform/base/geometry.h"

namespace platform {

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 low = glm::max(min(), other.min());
  // Raising the upper corner to low stops a negative size: spans 0 to 2 and 5 to 6 give 5 to 5,
  // width 0.
  return FromCorners(low, glm::max(low, glm::min(max(), other.max())));
}

void Bounds::Include(Vector3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  const Vector3 middle = TransformPoint(matrix, center());
  const Vector3 half = size() * 0.5f;
  Vector3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * half[axis];
  return {middle - reach, middle + reach};
}

}  // namespace platform
