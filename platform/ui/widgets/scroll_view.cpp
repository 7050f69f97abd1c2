/*
 * Scrolls content by dragging, wheel and scroll bar along one axis. The offset is computed from
 * where the content stands, not stored, so moves from outside count. A drag sets the position
 * directly while `LateUpdate` measures its speed; once released, `Glide` spends that speed and any
 * wheel distance left, and pulls the content back from beyond its ends. The scroll bar is updated
 * after that, and its own drags come back through `set_normalizedPosition`.
 */
#include "platform/ui/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/track.h"

namespace platform {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;
constexpr float kReturn = 12;
constexpr float kWheelEase = 20;
constexpr float kVelocityMemory = 25;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kShortestHandle = 0.1f;

// Two steps of half the time give the same product as one whole step, so the motion does not
// depend on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// A pull past an end moves the content less and less, and never by `limit`.
float Stretch(float pull, float limit) { return pull * limit / (std::abs(pull) + 2 * limit); }
// The inverse of `Stretch`: with a limit of 100, a pull of 200 stretches by 50, and 50 gives 200
// back. The lower bound keeps the divisor from reaching zero.
float PullFor(float stretch, float limit) { return 2 * stretch * limit / std::max(limit - std::abs(stretch), 1.0f); }

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Base<Component>()
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("elastic", &ScrollView::elastic)
      .Field("inertia", &ScrollView::inertia)
      .Field("wheelStep", &ScrollView::wheelStep)
      .Field("scrollBar", &ScrollView::scrollBar)
      .State("offset", &ScrollView::offset, &ScrollView::set_offset)
      .State("normalizedPosition", &ScrollView::normalizedPosition, &ScrollView::set_normalizedPosition);
}

float ScrollView::offset() const {
  if (!content) return 0;
  const Rect& view = UiRect::Of(object()).rect();
  const Vector3 place = content->transform().localPosition();
  // The distance by which the content's left or top edge lies before the view's. With the view's
  // top at 50 and the content's at 80, the offset is 30.
  return horizontal ? view.x - (place.x + content->rect().x) : place.y + content->rect().max().y - view.max().y;
}

void ScrollView::set_offset(float offset) {
  // Otherwise a running glide or wheel move would carry the content on from the new offset.
  Stop();
  MoveTo(WithinEnds(offset));
}

float ScrollView::maxOffset() const {
  return content ? std::max(content->rect().size()[axis()] - viewLength(), 0.0f) : 0;
}

void ScrollView::OnLoaded() {
  // `offset()` compares the content's local position with the view's rectangle, and both are in
  // the same space only for a direct child.
  if (content && content->transform().parent() != &transform()) {
    throw ContentError("the content of the scroll view '" + name() + "' must be a child of its object");
  }
}

void ScrollView::Awake() {
  if (!GetComponent<RectClip>()) object().AddComponent<RectClip>();
  if (!GetComponent<Graphic>()) object().AddComponent<Image>()->set_color(kClear);
}

void ScrollView::LateUpdate() {
  const float seconds = std::min(time::unscaledDelta(), time::kMaximumDelta);
  // The speed below is a division by this time.
  if (!content || seconds <= 0) return;
  if (grip_) {
    // Blends the new speed into the old. At 0.02 seconds the old keeps about 61 percent, so a
    // pointer that rests before release loses its fling.
    velocity_ = Lerp((offset() - lastOffset_) / seconds, velocity_, Decay(kVelocityMemory, seconds));
    lastOffset_ = offset();
  } else {
    Glide(seconds);
  }
  if (scrollBar) {
    // Must be set before `Show`, which reads the direction and position from the view.
    scrollBar->view_ = this;
    // A view of 300 with 100 left to scroll shows 0.75 of the content.
    scrollBar->Show(viewLength() / (viewLength() + maxOffset()));
  }
}

void ScrollView::OnDisable() {
  grip_.reset();
  Stop();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  Stop();
  lastOffset_ = offset();
  const float inside = WithinEnds(lastOffset_);
  // Undoes the stretch, so content caught while beyond an end does not jump. Measuring from the
  // press also counts the movement made before the drag began.
  grip_ = inside + PullFor(lastOffset_ - inside, viewLength() / 2) - PointerOffset(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!grip_) return;
  const float wanted = *grip_ + PointerOffset(event.position);
  const float inside = WithinEnds(wanted);
  MoveTo(elastic ? inside + Stretch(wanted - inside, viewLength() / 2) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  grip_.reset();
  // Only the fling is dropped; `Glide` still brings stretched content back.
  if (!inertia) Stop();
}

void ScrollView::OnScroll(const PointerEvent& event) {
  // A horizontal view answers to either axis of the wheel.
  const float notches = horizontal ? event.scroll.x - event.scroll.y : -event.scroll.y;
  velocity_ = 0;
  // Notches add up to one target that is held within the ends: at offset 90 of at most 100, a step
  // of 50 leaves 10 to go.
  wheelLeft_ = WithinEnds(offset() + wheelLeft_ + notches * wheelStep) - offset();
}

float ScrollView::viewLength() const { return std::max(UiRect::Of(object()).rect().size()[axis()], 1.0f); }

float ScrollView::WithinEnds(float offset) const { return std::clamp(offset, 0.0f, maxOffset()); }

float ScrollView::PointerOffset(Vector2 point) const {
  return ui::ScreenToLocal(object(), point)[axis()] * direction();
}

void ScrollView::MoveTo(float offset) {
  const float change = offset - this->offset();
  if (!content || std::abs(change) < 0.001f) return;
  Vector2 position = content->position();
  position[axis()] += change * direction();
  content->set_position(position);
}

void ScrollView::Glide(float seconds) {
  // Moves a share of what is left, about a third at 0.02 seconds, and takes the last bit whole,
  // since shares alone would never arrive.
  const float wheelMove = wheelLeft_ * (std::abs(wheelLeft_) < kRestDistance ? 1 : 1 - Decay(kWheelEase, seconds));
  wheelLeft_ -= wheelMove;

  const float moved = offset() + wheelMove + velocity_ * seconds;
  const float inside = WithinEnds(moved);
  // The wheel stops dead at an end. Otherwise the overshoot shrinks each frame: at 0.02 seconds,
  // 50 becomes about 39.
  const float beyond = elastic && wheelMove == 0 ? (moved - inside) * Decay(kReturn, seconds) : 0;
  MoveTo(std::abs(beyond) < kRestDistance ? inside : inside + beyond);

  // Beyond an end the speed fades twelve times as fast. The exact comparison works because
  // clamping returns a value within the ends unchanged.
  velocity_ *= Decay(moved == inside ? kFriction : kBraking, seconds);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
}

void ScrollView::Stop() { velocity_ = wheelLeft_ = 0; }

void ScrollBar::Describe(Type<ScrollBar>& type) { type.Base<Component>().Field("handle", &ScrollBar::handle); }

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  if (!view_) return;
  grip_ = FractionAt(event.position) - handleStart();
  // A press on the handle holds it at that point; one beside it centres the handle there. A handle
  // from 0.3 with length 0.25 pressed at 0.4 gives 0.1, pressed at 0.8 it gives 0.125.
  if (grip_ < 0 || grip_ > handleLength_) grip_ = handleLength_ / 2;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  // The handle's start can travel only `1 - handleLength_`: at length 0.25, a start of 0.3 is
  // position 0.4.
  if (view_) view_->set_normalizedPosition(InverseLerp(0, 1 - handleLength_, FractionAt(event.position) - grip_));
}

void ScrollBar::Show(float visibleShare) {
  const float length = std::max(visibleShare, kShortestHandle);
  if (std::exchange(handleLength_, length) != length) {
    // A full-length handle means there is nothing to scroll, so the whole bar is hidden.
    for (const Ref<Graphic>& graphic : object().GetComponentsInChildren<Graphic>()) graphic->set_enabled(length < 1);
  }
  if (!handle) return;
  // Vertical tracks count from the bottom but scrolling from the top: at the start, a handle of
  // 0.25 spans 0.75 to 1.
  const float from = view_->horizontal ? handleStart() : 1 - length - handleStart();
  track::Span(*handle, view_->horizontal ? 0 : 1, from, from + length);
}

float ScrollBar::handleStart() const { return view_->normalizedPosition() * (1 - handleLength_); }

float ScrollBar::FractionAt(Vector2 point) const {
  return view_->horizontal ? track::FractionAt(object(), 0, point) : 1 - track::FractionAt(object(), 1, point);
}

}  // namespace platform
