#pragma once

#include <vector>

#include "framework/ui/controls/touch_story.h"
#include "framework/vocabulary.h"

namespace platform {
class Camera;
}

namespace Ondrix::Controls {

// What a `TouchControl` drives. Its class is also an `Object`.
class ITouchControlProvider {
 public:
  virtual ~ITouchControlProvider() = default;

  // The live records, oldest first. Those that ended are seen here once.
  virtual void Control(std::vector<TouchStory>& touches) = 0;
  // The last record is gone.
  virtual void OnReleaseControl() = 0;
  // False ends the control routine.
  virtual bool IsAliveControls() = 0;
  // False pauses it.
  virtual bool IsControl() = 0;
  virtual void ScrollControl(float scroll) = 0;
};

// Turns the fingers, or the mouse where there are no fingers, into records, and feeds them to a provider once a
// frame. A press that begins over the UI makes no record.
class TouchControl final : public Object {
 public:
  int TouchCount() const { return static_cast<int>(touches.size()); }

  // For a routine core. It ends once the provider is gone or its controls are no longer alive, and its errors end it.
  Routine ControlRoutine(Ref<ITouchControlProvider> provider);
  // On the plane of the camera, through which the point is seen.
  Vector2 ScreenToWorldPosition(Vector2 screenPosition) const;

  Ref<Camera> controlCamera;
  // A record that they are given is one of `touches`, which they must leave as it is.
  Callback<TouchStory&> onTouchBegin;
  Callback<TouchStory&> onTouch;
  Callback<TouchStory&> onTouchEnd;
  Callback<> onNonTouch;
  std::vector<TouchStory> touches;

 private:
  static bool IsOverUI(int pointerID);
  bool IsAvailable(const Ref<ITouchControlProvider>& provider) const;

  void DesktopControls();
  void TouchControls();
  TouchStory& Begin(int fingerId, Vector2 screenPosition, bool isOverUI);
  void Update(TouchStory& touch, Vector2 screenPosition, int pointerID);
  void End(TouchStory& touch, bool isCanceled);
};

}  // namespace Ondrix::Controls
