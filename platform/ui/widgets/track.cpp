#include "platform/ui/widgets/track.h"

#include "platform/ui/hit_test.h"
#include "platform/ui/ui_rect.h"

namespace platform::track {

void Span(UiRect& part, int axis, float from, float to) {
  Vector2 min = part.anchorMin();
  Vector2 max = part.anchorMax();
  if (min[axis] == from && max[axis] == to) return;
  min[axis] = from;
  max[axis] = to;
  part.set_anchorMin(min);
  part.set_anchorMax(max);
}

float FractionAt(SceneObject& object, int axis, Vector2 point) {
  const Rect& rect = UiRect::Of(object).rect();
  return InverseLerp(rect.min()[axis], rect.max()[axis], ui::ScreenToLocal(object, point)[axis]);
}

}  // namespace platform::track
