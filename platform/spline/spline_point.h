#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

enum class SplineDirection { Forward, Backward };

// A control point. The points that share a parent make one spline, which runs smoothly through them in their order.
class SplinePoint : public Component {
 public:
  static void Describe(Type<SplinePoint>& type);

  // The points at the same place that a follower can change to from here. With any, this point is a connection.
  std::vector<Ref<SplinePoint>> connected;

  // None at the spline's end.
  Ref<SplinePoint> Neighbour(SplineDirection direction) const;
  // The world position on the way to that neighbour, from this point at 0 to the neighbour at 1.
  Vector3 PositionTowards(SplineDirection direction, float t) const;
  // The length of that way; 0 at the spline's end.
  float DistanceTowards(SplineDirection direction) const;
};

}  // namespace platform
