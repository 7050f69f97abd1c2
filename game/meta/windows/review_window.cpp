/*
 * Turns two buttons into one yes-or-no answer, passes it to the service assistant and then returns
 * to the previous page.
 */
#include "game/meta/windows/review_window.h"

#include "framework/ui/pages/ui_assistant.h"
#include "game/services/promotion/service_assistant.h"
#include "platform/content/type.h"
#include "platform/ui/widgets/button.h"

void ReviewWindow::Describe(Type<ReviewWindow>& type) {
  type.Base<Component>().Field("okbtn", &ReviewWindow::okbtn).Field("laterbtn", &ReviewWindow::laterbtn);
}

void ReviewWindow::Start() {
  okbtn->onClick.Add(this, [this] { Answer(true); });
  laterbtn->onClick.Add(this, [this] { Answer(false); });
}

void ReviewWindow::Answer(bool isOk) {
  // A click that comes while the UI assistant is busy is dropped whole: nothing is answered and no
  // page changes.
  if (UIAssistant::IsBusy()) return;
  ServiceAssistant::Instance()->QuestionAnser(isOk);
  UIAssistant::Instance()->ShowPreviousPage();
}
