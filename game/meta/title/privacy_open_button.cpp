/*
 * Opens the privacy page on a click and then plays the click feedback. The language is read at
 * each click, while the feedback is obtained once in `Start` and kept by the handler.
 */
#include "game/meta/title/privacy_open_button.h"

#include "framework/ui/clips/click_feedback.h"
#include "game/meta/title/title_languages.h"
#include "platform/content/type.h"
#include "platform/system/application.h"
#include "platform/ui/widgets/button.h"

void PrivacyOpenButton::Describe(Type<PrivacyOpenButton>& type) {
  type.Base<Component>().Field("btn", &PrivacyOpenButton::btn);
}

void PrivacyOpenButton::Start() {
  btn->onClick.Add(this, [feedback = Ondrix::ClickFeedback::Of(*this)] {
    title_languages::OpenPrivacyPage(application::systemLanguage());
    feedback.Play();
  });
}
