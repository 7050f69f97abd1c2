/*
 * Turns a press into an OnButtonClicked event, but only while the session is in its playing mode.
 * Any other press is dropped whole, so the hint stays.
 */
#include "game/gameplay/level/button_controller.h"

#include "game/gameplay/run/session_assistant.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"

void ButtonController::Describe(Type<ButtonController>& type) {
  type.Base<Component>()
      .Field("btype", &ButtonController::btype)
      .Field("ani", &ButtonController::ani)
      .Field("tip", &ButtonController::tip);
}

void ButtonController::OnEnable() {
  if (tip) tip->SetActive(true);
}

void ButtonController::OnPointerDown(const PointerEvent& /*event*/) {
  if (SessionAssistant::Instance()->mode() != SessionAssistant::Mode::Playing) return;
  if (ani) {
    // Rewinding lets a quick second press restart the clip.
    ani->Rewind();
    ani->Play();
  }
  OnButtonClicked(btype);
  if (tip) tip->SetActive(false);
}
