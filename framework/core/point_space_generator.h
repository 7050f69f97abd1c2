#pragma once

#include <span>
#include <vector>

#include "framework/core/values/krandom.h"
#include "platform/base/geometry.h"

namespace Ondrix::Utilities::Helpers::PointSpaceGenerator {

// Grows `existed`, or else the origin, to `count` points. Each new one lies at a distance in `distanceRange` from its
// parent, and further than `distanceRange.min` from all. A parent has at most `inheriting` children more than the point
// with the fewest, and those counts are levelled about `relax` times along the way.
// Throws `std::runtime_error` when it finds no room for a point.
std::vector<Vector2> GeneratePoints(std::span<const Vector2> existed, int count, int relax, int inheriting,
                                    FloatRange distanceRange, KRandom& random = KRandom::main(), KRandom::Key key = {});

// Centres the points in `rect`, and squeezes them along each axis on which they do not fit.
std::vector<Vector2> PutIntoRect(std::span<const Vector2> points, const Rect& rect);

// Turns the points about their centre, by the angle from the outermost one's position to `vector`.
std::vector<Vector2> AlignToVector(std::span<const Vector2> points, Vector2 vector);

}  // namespace Ondrix::Utilities::Helpers::PointSpaceGenerator
