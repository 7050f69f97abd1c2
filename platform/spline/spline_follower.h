#pragma once

#include "platform/spline/spline_point.h"

namespace platform {

// A control point, and the way in which it is left.
struct SplineRoute {
  Ref<SplinePoint> point;
  SplineDirection direction = SplineDirection::Forward;
};

// Tells a follower where to go on at a connection.
class SplineSelector : public Component {
 public:
  // The rule of a follower without a selector: on along its spline, and at the end of that to the first connected
  // point that leads anywhere, forward if it can.
  static SplineRoute FollowUp(SplineRoute arrival);

  virtual SplineRoute Select(SplineRoute arrival) = 0;
};

// Moves its object along splines, and stays at a dead end.
class SplineFollower : public Component {
 public:
  static void Describe(Type<SplineFollower>& type);

  // The point that it passed last, or starts at.
  Ref<SplinePoint> point;
  SplineDirection direction = SplineDirection::Forward;
  // Units in a second, on average between two points.
  float speed = 1;
  // Optional.
  Ref<SplineSelector> selector;

  void Start() override { Leave({point, direction}); }
  void Update() override;

 private:
  void Leave(SplineRoute route);
  SplineRoute RouteAfter(SplineRoute arrival) const;

  float length_ = 0;
  float travelled_ = 0;
};

}  // namespace platform
