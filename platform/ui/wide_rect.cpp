/*
 * Keeps two places for a rectangle, both filled at load, and switches between them as the canvas
 * turns wide or tall. `Follow` compares the canvas with the last state and applies a place only on
 * a change.
 */
#include "platform/ui/wide_rect.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace platform {

void WideRect::Describe(Type<WideRect>& type) {
  type.Base<Component>()
      .Field("anchor", &WideRect::anchors)
      .Field("position", &WideRect::position)
      .Field("size", &WideRect::size)
      .Field("scale", &WideRect::scale);
}

void WideRect::OnLoaded() {
  const UiRect& rect = UiRect::Of(object());
  tall_ = {rect.anchors(), rect.pivot(), rect.position(), rect.size(), transform().localScale().x};
  wide_ = {anchors, anchors.middle(), position, size, scale};
  for (int axis = 0; axis < 2; ++axis) {
    // A size of (-1, 50) takes the tall width and a height of 50.
    if (size[axis] < 0) wide_.size[axis] = tall_.size[axis];
  }
}

void WideRect::OnEnable() { Follow(); }

void WideRect::Follow() {
  const Ref<Canvas> canvas = object().GetComponentInParent<Canvas>();
  const bool isWide = canvas && canvas->isWide();
  // Starts out as tall, so under a tall canvas, or none, the authored rectangle is left untouched.
  if (isWide == isWide_) return;
  isWide_ = isWide;
  Apply(isWide ? wide_ : tall_);
}

void WideRect::Apply(const Place& place) {
  UiRect& rect = UiRect::Of(object());
  rect.set_anchors(place.anchors);
  rect.set_pivot(place.pivot);
  rect.set_size(place.size);
  rect.set_position(place.position);
  transform().set_localScale(Vector3(place.scale, place.scale, transform().localScale().z));
}

}  // namespace platform
