/*
 * Offers to continue a run and passes the player's choice to `SessionAssistant`. Both buttons lead
 * to `Answer`, which decides whether a click still counts.
 */
#include "game/meta/windows/resurrection_window.h"

#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/run/session_assistant.h"
#include "platform/content/type.h"
#include "platform/ui/widgets/button.h"

void ResurrectionWindow::Describe(Type<ResurrectionWindow>& type) {
  type.Base<Component>()
      .Field("okBtn", &ResurrectionWindow::okBtn)
      .Field("cancelBtn", &ResurrectionWindow::cancelBtn)
      .State("btnClicked", &ResurrectionWindow::btnClicked_);
}

void ResurrectionWindow::Start() {
  okBtn->onClick.Add(this, [this] { Answer(true); });
  cancelBtn->onClick.Add(this, [this] { Answer(false); });
}

// Declining always stays open, so an ad that never answers cannot hold the player here.
void ResurrectionWindow::Answer(bool isAccepted) {
  // While the interface is busy, either click is dropped. After an accepted offer a second
  // acceptance is ignored, but a refusal still goes through.
  if (UIAssistant::IsBusy() || (isAccepted && btnClicked_)) return;
  SessionAssistant::Instance()->AnswerResurrection(isAccepted);
  btnClicked_ = true;
}
