/*
 * Follows presses from frame to frame as records in `touches` and hands them to a provider. While
 * control is available, `ControlRoutine` polls the input through `DesktopControls` or
 * `TouchControls`, which take a record through `Begin`, `Update` and `End`, each raising its
 * callback. The provider sees the records after that, and the completed ones are then erased.
 * Records outlive a pause in control, so both pollers close those whose press has since gone.
 */
#include "framework/ui/controls/touch_control.h"

#include <algorithm>
#include <limits>

#include "framework/core/delayed_access.h"
#include "framework/devtools/profiler.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"
#include "platform/ui/hit_test.h"

namespace Ondrix::Controls {
namespace {

// Control must have been available this long, so that a press that resumes a game does not drag it too.
constexpr float kAvailabilityDelay = 0.2f;

float Now() { return static_cast<float>(time::now()); }

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// The far edges are outside: on a screen 100 wide, x 99.5 is on it and 100 is not.
bool IsOnScreen(Vector2 point) {
  const Vector2 size = screen::size();
  return point.x >= 0 && point.x < size.x && point.y >= 0 && point.y < size.y;
}

}  // namespace

float TouchStory::DeltaTime() const {
  return IsComplete() ? *endTime - *beginTime : std::numeric_limits<float>::infinity();
}

// Exact equality works because `Begin` stored the same frame time that `Now` still returns within
// that frame.
bool TouchStory::IsBegan() const { return beginTime && *beginTime == Now(); }

Routine TouchControl::ControlRoutine(Ref<ITouchControlProvider> provider) {
  while (provider && provider->IsAliveControls()) {
    // The inner loop falls back to this wait when control is lost, so a return to control goes
    // through the delay again.
    co_yield Utilities::WaitWithDelay([this, provider] { return IsAvailable(provider); }, kAvailabilityDelay);
    while (IsAvailable(provider)) {
      auto timing = Profiling::Profiler::Area("Controls");
      if (application::isMobile()) {
        TouchControls();
      } else {
        DesktopControls();
        if (const float scroll = input::wheel().y; scroll != 0) provider->ScrollControl(scroll);
        // Keys scroll by the frame's time, so the total depends on how long they are held and not
        // on the frame rate.
        if (input::IsHeld(Key::Minus)) provider->ScrollControl(-time::delta());
        if (input::IsHeld(Key::Equals)) provider->ScrollControl(time::delta());
      }
      if (!touches.empty()) {
        provider->Control(touches);
        // Erased only after the provider has seen them. With two fingers down and one lifted,
        // `OnReleaseControl` waits until the second is gone too.
        std::erase_if(touches, [](const TouchStory& touch) { return touch.IsComplete(); });
        if (touches.empty()) provider->OnReleaseControl();
      }
      // Closed before the yield, so that the time spent suspended is not measured.
      timing.Dispose();
      co_yield NextFrame();
    }
  }
}

Vector2 TouchControl::ScreenToWorldPosition(Vector2 screenPosition) const {
  return controlCamera->ScreenPointToRay(screenPosition).origin;
}

bool TouchControl::IsOverUI(int pointerID) {
  if (pointerID == kMousePointer) return ui::IsOverUi(input::mousePosition());
  const auto fingers = input::touches();
  const auto finger = std::ranges::find(fingers, pointerID, &Touch::fingerId);
  // A finger that is no longer reported counts as not over the UI.
  return finger != fingers.end() && ui::IsOverUi(finger->position);
}

bool TouchControl::IsAvailable(const Ref<ITouchControlProvider>& provider) const {
  return provider && provider->IsAliveControls() && provider->IsControl() && time::scale() != 0 && controlCamera;
}

void TouchControl::DesktopControls() {
  if (touches.empty()) {
    // Only the press itself can begin a record, so a button pressed over the UI and dragged off it
    // still makes none.
    if (!input::IsDown(MouseButton::Left) || IsOverUI(kMousePointer)) return onNonTouch();
    Begin(0, input::mousePosition(), IsOverUI(kMousePointer));
  } else if (!input::IsHeld(MouseButton::Left) && !input::IsUp(MouseButton::Left)) {
    // Let go while nobody was watching: it must not stay pressed.
    return End(touches.front(), true);
  }
  // A new press and a running one meet here, so a record gets its first `Update`, with zero
  // deltas, in the frame it began. The mouse has one record at most.
  TouchStory& touch = touches.front();
  Update(touch, input::mousePosition(), kMousePointer);
  if (input::IsUp(MouseButton::Left)) End(touch, !IsOnScreen(touch.currentScreenPosition));
}

void TouchControl::TouchControls() {
  const auto fingers = input::touches();
  // This must come before the return below, or the last record would stay open once no finger is
  // left.
  for (TouchStory& touch : touches) {
    // Lifted while nobody was watching.
    if (!touch.IsComplete() && std::ranges::find(fingers, touch.fingerId, &Touch::fingerId) == fingers.end()) {
      End(touch, true);
    }
  }
  if (fingers.empty()) return onNonTouch();

  for (const Touch& finger : fingers) {
    TouchStory* touch = nullptr;
    // A finger that began while control was unavailable has no record either, and the lookup below
    // skips it until it is lifted.
    if (finger.phase == TouchPhase::Began && !IsOverUI(finger.fingerId)) {
      touch = &Begin(finger.fingerId, finger.position, false);
    } else {
      const auto found = std::ranges::find(touches, finger.fingerId, &TouchStory::fingerId);
      // It began over the UI.
      if (found == touches.end()) continue;
      touch = &*found;
    }
    Update(*touch, finger.position, finger.fingerId);
    if (HasEnded(finger)) End(*touch, finger.phase == TouchPhase::Canceled);
  }
}

// `emplace_back` may move the records, so a reference or pointer from before this call must not be
// used after it.
TouchStory& TouchControl::Begin(int fingerId, Vector2 screenPosition, bool isOverUI) {
  TouchStory& touch = touches.emplace_back();
  touch.fingerId = fingerId;
  touch.beginTime = Now();
  touch.beginScreenPosition = touch.currentScreenPosition = screenPosition;
  touch.beginWorldPosition = touch.currentWorldPosition = ScreenToWorldPosition(screenPosition);
  touch.IsOverUI = isOverUI;
  onTouchBegin(touch);
  return touch;
}

// Each delta is taken before the current position is overwritten: from x 100 to 130 it is 30. The
// world delta also includes camera movement, even under a resting finger.
void TouchControl::Update(TouchStory& touch, Vector2 screenPosition, int pointerID) {
  touch.deltaScreenPosition = screenPosition - touch.currentScreenPosition;
  touch.currentScreenPosition = screenPosition;
  const Vector2 worldPosition = ScreenToWorldPosition(screenPosition);
  touch.deltaWorldPosition = worldPosition - touch.currentWorldPosition;
  touch.currentWorldPosition = worldPosition;
  touch.IsOverUI = IsOverUI(pointerID);
  onTouch(touch);
}

// The end is the position of the last `Update`, so a normal release updates first. A press from x
// 100 to 160 has a complete delta of 60. The record stays in `touches` until `ControlRoutine`
// erases it.
void TouchControl::End(TouchStory& touch, bool isCanceled) {
  touch.endTime = Now();
  touch.endScreenPosition = touch.currentScreenPosition;
  touch.endWorldPosition = touch.currentWorldPosition;
  if (touch.beginScreenPosition)
    touch.completeDeltaScreenPosition = touch.currentScreenPosition - *touch.beginScreenPosition;
  if (touch.beginWorldPosition)
    touch.completeDeltaWorldPosition = touch.currentWorldPosition - *touch.beginWorldPosition;
  touch.IsCanceled = isCanceled;
  onTouchEnd(touch);
}

}  // namespace Ondrix::Controls
