/*
 * Places a part along one axis and reads a screen point back as a fraction of a rectangle, leaving
 * the part's anchors on the other axis as they were.
 */
#include "platform/ui/widgets/track.h"

#include "platform/ui/hit_test.h"
#include "platform/ui/ui_rect.h"

namespace platform::track {

void Span(UiRect& part, int axis, float from, float to) {
  Anchors anchors = part.anchors();
  anchors.min[axis] = from;
  anchors.max[axis] = to;
  part.set_anchors(anchors);
}

float FractionAt(SceneObject& object, int axis, Vector2 point) {
  const Rect& rect = UiRect::Of(object).rect();
  return InverseLerp(rect.min()[axis], rect.max()[axis], ui::ScreenToLocal(object, point)[axis]);
}

}  // namespace platform::track
