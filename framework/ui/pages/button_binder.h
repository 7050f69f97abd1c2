#pragma once

#include "framework/runtime/behaviour.h"
#include "framework/ui/clips/click_feedback.h"
#include "platform/content/action_list.h"

namespace platform {
class Button;
}

namespace Ondrix {

// Takes over its button's clicks, and passes on those that `InputLock` admits for its `contextTag.ID`.
class ButtonBinder : public Behaviour {
 public:
  static void Describe(Type<ButtonBinder>& type);

  // Runs before `onClick`.
  ActionList actions;
  Event<> onClick;

  // These two bear with a missing button, and `Active` does not.
  bool interactable() const;
  void set_interactable(bool interactable);
  bool Active() const;
  void set_Active(bool active);

  void OnClick();

  void Initialize() override;
  void OnEnable() override;

 private:
  Ref<Button> button_;
  ClickFeedback feedback_;
};

}  // namespace Ondrix
