/*
 * Routes a button's click through the input lock and then to the content actions, the event and
 * the click feedback, in that order.
 */
#include "framework/ui/pages/button_binder.h"

#include "framework/ui/clips/content_animator.h"
#include "framework/ui/pages/input_lock.h"
#include "platform/ui/widgets/button.h"

namespace Ondrix {

void ButtonBinder::Describe(Type<ButtonBinder>& type) {
  type.Base<Behaviour>()
      .Field("actions", &ButtonBinder::actions)
      .State("interactable", &ButtonBinder::interactable, &ButtonBinder::set_interactable);
}

bool ButtonBinder::interactable() const { return button_ && Active(); }

void ButtonBinder::set_interactable(bool interactable) {
  if (button_) set_Active(interactable);
}

bool ButtonBinder::Active() const { return button_->interactable(); }

void ButtonBinder::set_Active(bool active) { button_->set_interactable(active); }

void ButtonBinder::Initialize() {
  Behaviour::Initialize();
  feedback_ = ClickFeedback::Of(*this);
  button_ = GetComponent<Button>();
  if (!button_) return;
  // Earlier listeners are dropped, so a repeated `Initialize` does not bind `OnClick` twice. Code
  // that wants to listen to the button directly has to bind after this.
  button_->onClick.Clear();
  button_->onClick.Add(this, &ButtonBinder::OnClick);
}

void ButtonBinder::OnEnable() {
  if (feedback_.animator) feedback_.animator->Rewind(ClickFeedback::kEvent);
}

void ButtonBinder::OnClick() {
  // A refused click ends here, without actions, event or feedback.
  if (!UI::InputLock::GetAccess(contextTag.ID)) return;
  actions();
  onClick();
  feedback_.Play();
}

}  // namespace Ondrix
