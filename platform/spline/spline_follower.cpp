/*
 * Moves an object along linked points at a steady speed. `Update` adds the distance of this frame,
 * passes as many points as that covers, and places the object between the last one and its
 * neighbour. At each point reached, `RouteAfter` settles the way on and `Leave` stores it with its
 * length.
 */
#include "platform/spline/spline_follower.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// So that a ring of points at one place cannot hold a frame for ever.
constexpr float kShortestWay = 0.01f;

}  // namespace

SplineRoute SplineSelector::FollowUp(SplineRoute arrival) {
  // A route that can go on is kept. Otherwise the first connected point with a neighbour wins,
  // forward before backward; with none, the arrival is returned and the follower stops there.
  if (arrival.point->Neighbour(arrival.direction)) return arrival;
  for (const Ref<SplinePoint>& point : arrival.point->connected) {
    for (const SplineDirection direction : {SplineDirection::Forward, SplineDirection::Backward}) {
      if (point && point->Neighbour(direction)) return {point, direction};
    }
  }
  return arrival;
}

void SplineFollower::Describe(Type<SplineFollower>& type) {
  type.Base<Component>()
      .Field("point", &SplineFollower::point)
      .Field("direction", &SplineFollower::direction)
      .Field("speed", &SplineFollower::speed)
      .Field("selector", &SplineFollower::selector);
}

void SplineFollower::Update() {
  if (!point) return;
  travelled_ += speed * time::delta();
  while (travelled_ >= length_) {
    const Ref<SplinePoint> reached = point->Neighbour(direction);
    // The surplus carries over: 2.5 travelled on a stretch of 2 starts the next one at 0.5.
    travelled_ = reached ? travelled_ - length_ : 0;
    if (!reached) break;
    Leave(RouteAfter({reached, direction}));
  }
  transform().set_position(point->PositionTowards(direction, travelled_ / length_));
}

void SplineFollower::Leave(SplineRoute route) {
  point = route.point;
  direction = route.direction;
  // The lower bound also keeps the length above zero, since `Update` divides by it.
  length_ = std::max(kShortestWay, point->DistanceTowards(direction));
}

SplineRoute SplineFollower::RouteAfter(SplineRoute arrival) const {
  if (arrival.point->connected.empty()) return arrival;
  return selector ? selector->Select(arrival) : SplineSelector::FollowUp(arrival);
}

}  // namespace platform
