/*
 * Takes keys and focus when a screen wakes, and lets only the first Close succeed, so that a
 * subclass can answer its owner once.
 */
#include "platform/plugins/modal_screen.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/event_system.h"

namespace platform {

void ModalScreen::Describe(Type<ModalScreen>& type) { type.Base<Component>(); }

void ModalScreen::Awake() {
  input::WithholdKeys(this);
  ui::SetFocus(nullptr);
}

bool ModalScreen::Close() {
  if (object().isDoomed()) return false;
  Destroy(object());
  return true;
}

}  // namespace platform
