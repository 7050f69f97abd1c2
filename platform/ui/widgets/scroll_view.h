#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class ScrollBar;
class UiRect;

// Shows a part of a larger child, which drags and the wheel move in unscaled time. Its object clips and takes
// pointers without further components.
class ScrollView final : public Component, public PointerDownHandler, public DragHandler, public ScrollHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  // A child of this object.
  Ref<UiRect> content;
  bool horizontal = false;
  // Whether a drag may pull it past an end, from where it springs back.
  bool elastic = true;
  // Whether it glides on after a flick.
  bool inertia = true;
  // In canvas units.
  float wheelStep = 90;
  // May be absent.
  Ref<ScrollBar> scrollBar;

  // In canvas units from the top, or from the left. The setters stop it, within its ends.
  float offset() const;
  void set_offset(float offset);
  // 0 when the content fits.
  float maxOffset() const;
  // 0 at the top or left, 1 at the other end.
  float normalizedPosition() const { return InverseLerp(0, maxOffset(), offset()); }
  void set_normalizedPosition(float position) { set_offset(position * maxOffset()); }

  void OnLoaded() override;
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEvent& /*event*/) override { Stop(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  int axis() const { return horizontal ? 0 : 1; }
  // What the content's coordinate gains for each unit of offset.
  float direction() const { return horizontal ? -1 : 1; }
  float viewLength() const;
  float WithinEnds(float offset) const;
  float PointerOffset(Vector2 point) const;
  void MoveTo(float offset);
  void Glide(float seconds);
  void Stop();

  float velocity_ = 0;
  // What the wheel has asked for and is still to come.
  float wheelLeft_ = 0;
  // During a drag: the offset, less the pointer's.
  std::optional<float> grip_;
  float lastOffset_ = 0;
};

// The track of a scroll view's bar. Its graphics show only while there is something to scroll.
class ScrollBar final : public Component, public PointerDownHandler, public DragHandler {
 public:
  static void Describe(Type<ScrollBar>& type);

  // A child that fills this object; the bar shortens and moves it.
  Ref<UiRect> handle;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool waitsForDragThreshold() const override { return false; }

 private:
  friend class ScrollView;

  void Show(float visibleShare);
  // These run from 0 at the top or left of the track to 1.
  float handleStart() const;
  float FractionAt(Vector2 point) const;

  Ref<ScrollView> view_;
  float handleLength_ = -1;
  float grip_ = 0;
};

}  // namespace platform
