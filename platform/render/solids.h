#pragma once

#include <vector>

#include "platform/base/math.h"

// The shapes that models are made of. Each fills a box of its size around the origin.
namespace platform::solids {

// Flat, convex, and clockwise as seen from outside. Neighbouring corners may coincide.
using Face = std::vector<Vector3>;

std::vector<Face> Box(Vector3 size, float bevel);
// Along Y.
std::vector<Face> Cylinder(Vector3 size, int sides, float bevel);
std::vector<Face> Sphere(Vector3 size, int sides);
// The upper half of a sphere.
std::vector<Face> Dome(Vector3 size, int sides);

// These two lie in the XZ plane and face up.
Face Rectangle(Vector2 size);
Face Circle(Vector2 size, int sides);

// The faces that join a lower, or outer, ring to an upper, or inner, one.
std::vector<Face> Band(const Face& lower, const Face& upper);

}  // namespace platform::solids
