#pragma once

#include "platform/base/math.h"

namespace platform {

// (x, y) is the bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }

  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  // Empty when the two do not meet.
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
  Vector3 min, max;

  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }

  void Include(Vector3 point);
  // The smallest box that holds this one after the transformation.
  Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
};

}  // namespace platform
