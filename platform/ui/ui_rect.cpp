/*
 * Turns anchors, pivot, position and size into a place for the transform and a rectangle around
 * its pivot. The setters store their value and go through `Place`, which until `OnLoaded` only
 * records the position. After that it moves the transform and, when the rectangle changed, places
 * the children again. Positions are read back from the transform, so a move made elsewhere is
 * kept.
 */
#include "platform/ui/ui_rect.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/layout.h"

namespace platform {

void UiRect::Describe(Type<UiRect>& type) {
  type.Base<Component>()
      .Field("anchor", &UiRect::anchors, &UiRect::ApplyPreset)
      .Field("anchorMin", &UiRect::anchorMin, &UiRect::set_anchorMin)
      .Field("anchorMax", &UiRect::anchorMax, &UiRect::set_anchorMax)
      .Field("pivot", &UiRect::pivot, &UiRect::set_pivot)
      .Field("position", &UiRect::position, &UiRect::set_position)
      .Field("size", &UiRect::size, &UiRect::set_size)
      .Field("margin", &UiRect::margin_)
      .State("rect", &UiRect::rect);
}

UiRect& UiRect::Of(SceneObject& object) {
  if (const Ref<UiRect> rect = object.GetComponent<UiRect>()) return *rect;
  UiRect& rect = *object.AddComponent<UiRect>();
  rect.FillParent();
  return rect;
}

void UiRect::set_anchors(Anchors anchors) {
  // `position()` still measures from the old anchor point here; `Place` then puts the same
  // distance to the new one.
  if (std::exchange(anchors_, anchors) != anchors) Place(position());
}

void UiRect::set_pivot(Vector2 pivot) {
  hasOwnPivot_ = true;
  if (std::exchange(pivot_, pivot) != pivot) Place(position());
}

Vector2 UiRect::position() const {
  const Vector2 local(transform().localPosition());
  if (!isPlaced_) return hasOwnPosition_ ? position_ : local;
  // Returning the stored value while the transform has not moved keeps rounding errors from
  // building up over repeated placing.
  return local == anchorPoint_ + position_ ? position_ : local - anchorPoint_;
}

void UiRect::set_position(Vector2 position) {
  hasOwnPosition_ = true;
  Place(position);
}

void UiRect::set_size(Vector2 size) {
  if (std::exchange(size_, size) != size) Place(position());
}

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
  // The size must be set first, as `Place` builds the rectangle from it. Between anchors 0 and 1
  // with the pivot at 0.5, offsets of 10 and -10 give size -20 and position 0.
  size_ = max - min;
  set_position(min + size_ * pivot_);
}

void UiRect::FillParent() {
  anchors_ = {Vector2(0), Vector2(1)};
  SetOffsets({}, {});
}

void UiRect::SetLength(int axis, float length) {
  Vector2 size = size_;
  // In a parent 200 long, anchors 0 and 1 span all 200, so a length of 150 is stored as -50.
  size[axis] = length - ParentRect().size()[axis] * (anchors_.max - anchors_.min)[axis];
  set_size(size);
}

void UiRect::OnLoaded() {
  // Must be read before `isPlaced_` is set, while an unset position still comes from the transform
  // as authored.
  position_ = position();
  if (margin_) ApplyMargin(*std::exchange(margin_, std::nullopt));
  parent_ = transform().parent();
  isPlaced_ = true;
  Place(position_);
}

void UiRect::OnParentChanged(bool keptWorldPose) {
  if (std::exchange(parent_, transform().parent()) == transform().parent()) return;
  // A kept world pose has changed the local position, so the distance is measured afresh from the
  // new parent's anchor point.
  Place(keptWorldPose ? Vector2(transform().localPosition()) - AnchorPoint(ParentRect()) : position());
}

void UiRect::ApplyPreset(Anchors anchors) {
  // An authored pivot wins over the preset's, whichever of the two fields is read first.
  if (!hasOwnPivot_) pivot_ = anchors.middle();
  anchors_ = anchors;
  Place(position());
}

// A stretched axis shrinks by both margins; any other keeps its size and backs away from the edge it is anchored to.
void UiRect::ApplyMargin(Vector4 margin) {
  for (int axis = 0; axis < 2; ++axis) {
    const float low = margin[axis], high = margin[axis + 2];
    const bool isStretched = anchors_.min[axis] != anchors_.max[axis];
    if (isStretched) size_[axis] -= low + high;
    // Stretched with margins 10 and 30 and pivot 0.5, the size drops by 40 and the position by 10.
    position_[axis] += Lerp(low, -high, isStretched ? pivot_[axis] : anchors_.min[axis]);
  }
}

Rect UiRect::ParentRect() const {
  const Ref<UiRect> parent = parent_ ? parent_->GetComponent<UiRect>() : nullptr;
  return parent ? parent->rect_ : Rect();
}

Vector2 UiRect::AnchorPoint(const Rect& parent) const {
  return parent.min() + parent.size() * (anchors_.min + (anchors_.max - anchors_.min) * pivot_);
}

void UiRect::Place(Vector2 position) {
  position_ = position;
  if (!isPlaced_) return;
  const Rect parent = ParentRect();
  anchorPoint_ = AnchorPoint(parent);
  transform().set_localPosition({anchorPoint_ + position_, transform().localPosition().z});

  const Vector2 size = parent.size() * (anchors_.max - anchors_.min) + size_;
  const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // A mere move ends here: children are placed relative to this transform and come along by
  // themselves.
  if (std::exchange(rect_, rect) == rect) return;
  for (const Ref<Transform>& child : transform().children()) {
    if (const Ref<UiRect> childRect = child->GetComponent<UiRect>()) childRect->Place(childRect->position());
  }
  layout::MarkDirty(object());
}

}  // namespace platform
