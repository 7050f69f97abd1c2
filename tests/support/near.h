/*
 * Lets tests compare float vectors by distance and prints them readably when they differ.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/base/math.h"

namespace glm {

// GoogleTest finds this by the namespace of its argument, so it has to be in glm.
template <length_t Length>
void PrintTo(const vec<Length, float>& vector, std::ostream* out) {
  for (length_t axis = 0; axis < Length; ++axis) *out << (axis == 0 ? "(" : ", ") << vector[axis];
  *out << ")";
}

}  // namespace glm

namespace test {

// The distance counts, not each axis: (0.0008, 0.0008) is about 0.0011 from zero and fails at
// 0.001.
MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

inline auto IsNear(platform::Vector2 expected, float tolerance = 1e-3f) { return IsWithin(tolerance, expected); }
inline auto IsNear(platform::Vector3 expected, float tolerance = 1e-3f) { return IsWithin(tolerance, expected); }

}  // namespace test
