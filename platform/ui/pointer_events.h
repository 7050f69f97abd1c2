#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"

// A component takes part by implementing these. An event goes to the object that was hit or, failing that, to its
// nearest ancestor with an enabled handler of that kind, and there to every such handler.
namespace platform {

class SceneObject;

struct PointerEvent {
  // A key that presses an element counts as a pointer of its own.
  int pointerId = 0;
  // In screen pixels, from the bottom left. `ui::ScreenToLocal` converts.
  Vector2 position;
  Vector2 pressPosition;
  // The movement since the last event of this pointer.
  Vector2 delta;
  // Notches of the wheel; up and right are positive.
  Vector2 scroll;
  // What the press or the wheel hit.
  Ref<SceneObject> hit;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  // True for a surface that marks every touch, also on the controls that it holds: it hears a finger's or the
  // mouse's press after the object below that takes it, and, as a `PointerUpHandler`, that press's release.
  virtual bool hearsPressesBelow() const { return false; }
};

// Goes to the object that took the press, wherever it ends, and as soon as another object takes it over as a drag.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// After the up, when the pointer is still over the object that took the press.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag begins once the pointer has moved a little. An object is dragged by one pointer at a time.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  // `delta` is the movement in the frame of the release.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  // False leaves the drag to a handler further up.
  virtual bool takesDrags() const { return true; }
  // False for a handler that follows the very first pixel, as a slider does.
  virtual bool waitsForDragThreshold() const { return true; }
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

// For a component that can have the keyboard: see `ui::SetFocus`. It reads keys and text from `input` itself.
class FocusHandler {
 public:
  virtual ~FocusHandler() = default;
  virtual void OnFocusChanged(bool hasFocus) = 0;
};

}  // namespace platform
