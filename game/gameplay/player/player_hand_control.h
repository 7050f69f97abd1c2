#pragma once

#include "framework/core/scene_assistant.h"
#include "game/gameplay/run/session_assistant.h"
#include "platform/content/template.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

// A UI element that shows an effect where it is pressed during a run.
class PlayerHandControl : public SceneAssistant<PlayerHandControl>, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(Type<PlayerHandControl>& type);

  Template touchEffect;
  // The one above this element, unless content names another.
  Ref<Canvas> parentCanvas;

  Ref<Camera> UICamera;
  bool hasFinger = false;
  // True for a press, false for a release.
  Event<bool> OnTouchDown;

  bool isPlaying() const { return SessionAssistant::Instance()->isPlaying(); }

  // Of this element.
  Vector3 GetScreenPosition() const;
  Vector3 GetWorldPosition() const;
  Vector3 GetViewPortPosition() const;
  // The world point on the canvas under a screen point.
  Vector3 worldToUISpace(Vector2 screenPos) const;

  void Awake() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // The controls on the surface take their presses, and it marks them too.
  bool hearsPressesBelow() const override { return true; }

 private:
  void OnChangePlaying(SessionAssistant::Mode mode);
};
