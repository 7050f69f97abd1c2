/*
 * Follows an object with a chain of points and redraws a line through them on each frame. `Update`
 * passes the current position to `Extend`, which adds points at the head and ends by calling
 * `Shorten` to trim the oldest. The points stay in world space and become local only as they are
 * handed to the line.
 */
#include "framework/dormant/quillomat/trail.h"

#include <algorithm>

#include "framework/dormant/developer/line.h"
#include "platform/scene/scene_object.h"

namespace Quillomat {

void Trail::Describe(Type<Trail>& type) {
  type.Base<BaseBehaviour>()
      .Field("vertexDistance", &Trail::vertexDistance)
      .Field("maxDistance", &Trail::maxDistance)
      .State("points", &Trail::points)
      .State("lastPosition", &Trail::lastPosition);
}

void Trail::Awake() { lastPosition = transform().position(); }

void Trail::Update() {
  // A spacing of zero would keep the loop in `Extend` from ending, since its gap would never
  // shrink.
  vertexDistance = std::max(vertexDistance, 0.1f);
  lastPosition = transform().position();
  const Vector2 head(lastPosition);
  Extend(head);

  if (!line) line = GetComponent<::Line>();
  if (!line) return;
  line->Clear();
  // The object itself, in its own local space.
  line->AddPoint({0, 0});
  for (auto point = points.rbegin(); point != points.rend(); ++point) {
    line->AddPoint(Vector2(transform().InverseTransformPoint({*point, 0})));
  }
  line->Refresh();
}

// Adds points toward the head, and then takes as much off the tail as the trail is too long.
void Trail::Extend(Vector2 head) {
  float gap = 0;
  if (points.empty()) {
    points.push_back(head);
  } else {
    // The tenth held back means that a point is laid only when the head is more than 1.1 spacings
    // away. With a spacing of 0.1 and the head 0.35 away, the gap runs 0.34, 0.24, 0.14, 0.04, and
    // three points are laid.
    gap = glm::distance(points.back(), head) - vertexDistance / 10;
    while (gap > vertexDistance) {
      points.push_back(points.back() + Normalized(head - points.back()) * vertexDistance);
      gap -= vertexDistance;
    }
  }

  const std::size_t count = points.size();
  // Only the oldest segment can be shorter than the spacing, so it is measured below and the
  // others are counted: four points give two full segments here.
  float length = gap + (count > 2 ? static_cast<float>(count - 2) * vertexDistance : 0);
  length += glm::distance(points.front(), count > 1 ? points[1] : head);
  Shorten(head, length);
}

void Trail::Shorten(Vector2 head, float length) {
  const Vector2 next = points.size() > 1 ? points[1] : head;
  float segment = glm::distance(points.front(), next);
  if (segment <= 0) segment = vertexDistance;
  while (length > maxDistance && !points.empty()) {
    const float excess = length - maxDistance;
    // Whole segments go while the excess covers them. With an excess of 0.25, a first segment of
    // 0.06 and a spacing of 0.1, two points go and the next slides 0.09 along its segment.
    if (segment <= excess) {
      points.erase(points.begin());
      length -= segment;
      segment = vertexDistance;
      continue;
    }
    const Vector2 toward = points.size() > 1 ? points[1] : head;
    points.front() += Normalized(toward - points.front()) * excess;
    break;
  }
}

}  // namespace Quillomat
