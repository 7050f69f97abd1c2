#pragma once

#include <optional>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/anchors.h"

namespace platform {

// The rectangle of a UI object. Its pivot is the transform's position, and either may be moved: the other follows at
// once, also on inactive objects. Under a parent without a rectangle all anchors lie on that parent's position.
class UiRect final : public Component {
 public:
  static void Describe(Type<UiRect>& type);

  // The object's rectangle. One that has none gets one that fills its parent.
  static UiRect& Of(SceneObject& object);

  // Anchors are fractions of the parent's rectangle, the pivot of this one. Setting them keeps `position` and `size`.
  Anchors anchors() const { return anchors_; }
  Vector2 anchorMin() const { return anchors_.min; }
  Vector2 anchorMax() const { return anchors_.max; }
  Vector2 pivot() const { return pivot_; }
  void set_anchors(Anchors anchors);
  void set_anchorMin(Vector2 anchor) { set_anchors({anchor, anchors_.max}); }
  void set_anchorMax(Vector2 anchor) { set_anchors({anchors_.min, anchor}); }
  void set_pivot(Vector2 pivot);

  // Of the pivot, from its place between the anchors.
  Vector2 position() const;
  void set_position(Vector2 position);
  // What the rectangle has beyond the span of its anchors: all of its size where they coincide.
  Vector2 size() const { return size_; }
  void set_size(Vector2 size);

  // The bottom left corner from `anchorMin`, and the top right corner from `anchorMax`.
  void SetOffsets(Vector2 min, Vector2 max);

  void FillParent();
  // Makes `rect()` this long on one axis (0 for x, 1 for y), whatever the anchors.
  void SetLength(int axis, float length);

  // In the object's own space, where the pivot is the origin.
  const Rect& rect() const { return rect_; }

  // Scales the graphics of this object and of all under it about its centre, as they are drawn. Hit tests, layouts
  // and the transform know nothing of it.
  Vector2 drawScale{1};

  void OnLoaded() override;
  void OnParentChanged(bool keptWorldPose) override;

 private:
  void ApplyPreset(Anchors anchors);
  void ApplyMargin(Vector4 margin);
  Rect ParentRect() const;
  Vector2 AnchorPoint(const Rect& parent) const;
  // Moves the transform, and passes a new size on to the children.
  void Place(Vector2 position);

  Anchors anchors_;
  Vector2 pivot_{0.5f};
  Vector2 position_;
  Vector2 size_;
  Rect rect_;

  // As of the last `Place`. A transform that stands elsewhere has been moved since.
  Vector2 anchorPoint_;
  Ref<Transform> parent_;
  bool isPlaced_ = false;

  // Shorthands of content, which loading resolves.
  std::optional<Vector4> margin_;
  bool hasOwnPivot_ = false;
  bool hasOwnPosition_ = false;
};

}  // namespace platform
