/*
 * Turns the sibling order of scene objects into a smooth curve through their positions. Neighbour
 * finds the next point in a direction, PositionTowards bends the way to it with the tangents at
 * both ends, and DistanceTowards measures that way by sampling it. Nothing is cached, so moved or
 * reordered objects count at the next call.
 */
#include "platform/spline/spline_point.h"

#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr int kLengthSamples = 8;

SplineDirection Opposite(SplineDirection direction) {
  return direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
}

// Along the line between its neighbours; at an end, along the line to the only one.
Vector3 Tangent(const SplinePoint& point, SplineDirection direction) {
  const Ref<SplinePoint> ahead = point.Neighbour(direction);
  const Ref<SplinePoint> behind = point.Neighbour(Opposite(direction));
  const Vector3 span =
      (ahead ? *ahead : point).transform().position() - (behind ? *behind : point).transform().position();
  // With both neighbours it is half the span between them: neighbours at x 0 and 10 give 5.
  return ahead && behind ? span / 2.0f : span;
}

}  // namespace

void SplinePoint::Describe(Type<SplinePoint>& type) {
  type.Base<Component>().Field("connected", &SplinePoint::connected);
}

Ref<SplinePoint> SplinePoint::Neighbour(SplineDirection direction) const {
  if (!transform().parent()) return {};
  const std::vector<Ref<Transform>>& siblings = transform().parent()->children();
  const int step = direction == SplineDirection::Forward ? 1 : -1;
  // Siblings that carry no SplinePoint are passed over.
  for (int index = transform().siblingIndex() + step; index >= 0 && index < std::ssize(siblings); index += step) {
    if (const Ref<SplinePoint> point = siblings[index]->GetComponent<SplinePoint>()) return point;
  }
  return {};
}

Vector3 SplinePoint::PositionTowards(SplineDirection direction, float t) const {
  const Vector3 from = transform().position();
  const Ref<SplinePoint> to = Neighbour(direction);
  if (!to) return from;
  const float rest = 1 - t;
  // A cubic Hermite curve. At t 0 and 1 the second term vanishes, so the curve meets both points.
  return Lerp(from, to->transform().position(), t * t * (3 - 2 * t)) +
         (Tangent(*this, direction) * rest - Tangent(*to, direction) * t) * (t * rest);
}

float SplinePoint::DistanceTowards(SplineDirection direction) const {
  float length = 0;
  Vector3 last = transform().position();
  for (int sample = 1; sample <= kLengthSamples; ++sample) {
    const Vector3 position = PositionTowards(direction, static_cast<float>(sample) / kLengthSamples);
    // Adds up straight chords, so a bent way comes out slightly short.
    length += glm::distance(std::exchange(last, position), position);
  }
  return length;
}

}  // namespace platform
