/*
 * Connects buttons of the interface to the promotion and store services. Each Start adds a click
 * handler, which passes the request to a shared assistant. What differs is how a click is treated
 * while UIAssistant is busy: some handlers drop it themselves, InhouseAppBtn leaves that to
 * MyInhouseAdManager::OpenPage, and OpenCompanyBtn goes ahead regardless.
 */
#include "game/services/promotion/inhouse_buttons.h"

#include "framework/core/values/krandom_extensions.h"
#include "framework/ui/audio/content_sound.h"
#include "framework/ui/clips/click_feedback.h"
#include "framework/ui/clips/content_animator.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/services/promotion/my_inhouse_ad_manager.h"
#include "game/services/promotion/service_assistant.h"
#include "platform/content/type.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

using Ondrix::ClickFeedback;

void InhouseAppBtn::Describe(Type<InhouseAppBtn>& type) {
  type.Base<Component>()
      .Field("btn", &InhouseAppBtn::btn)
      .Field("isAllGamePage", &InhouseAppBtn::isAllGamePage)
      .Field("pakage", &InhouseAppBtn::pakage);
}

void InhouseAppBtn::Start() {
  btn->onClick.Add(this, [this] {
    // Read at the click, so a later change of the flag or of pakage takes effect. With the flag
    // set, pakage is ignored.
    if (isAllGamePage) {
      MyInhouseAdManager::Instance()->OpenAllGamePage();
    } else {
      MyInhouseAdManager::Instance()->OpenPage(pakage);
    }
  });
}

void InhouseWindowOpenBtn::Describe(Type<InhouseWindowOpenBtn>& type) {
  type.Base<Component>()
      .Field("icon", &InhouseWindowOpenBtn::icon)
      .Field("iconSprites", &InhouseWindowOpenBtn::iconSprites)
      .Field("openBtn", &InhouseWindowOpenBtn::openBtn)
      .Field("inhousePage", &InhouseWindowOpenBtn::inhousePage);
}

void InhouseWindowOpenBtn::OnEnable() {
  // With no sprites to choose from, the icon keeps the picture it has.
  if (!iconSprites.empty()) icon->set_sprite(Ondrix::Utilities::KRandomExtensions::GetRandom(iconSprites));
}

void InhouseWindowOpenBtn::Start() {
  openBtn->onClick.Add(this, [this] {
    if (!UIAssistant::IsBusy()) UIAssistant::Instance()->ShowPage(inhousePage);
  });
}

void OpenAppButton::Describe(Type<OpenAppButton>& type) {
  type.Base<Component>()
      .State("animator", &OpenAppButton::animator)
      .State("sound", &OpenAppButton::sound)
      .State("btn", &OpenAppButton::btn);
}

void OpenAppButton::Start() {
  const ClickFeedback feedback = ClickFeedback::Of(*this);
  animator = feedback.animator;
  sound = feedback.sound;
  // Used at once on the next line, so the object must carry a Button.
  btn = GetComponent<Button>();
  btn->onClick.Add(this, [this] {
    // Tested before the feedback, so a click that is dropped gives neither clip nor sound.
    if (UIAssistant::IsBusy()) return;
    ClickFeedback{animator, sound}.Play();
    ServiceAssistant::Instance()->OpenAppStore();
  });
}

void OpenCompanyBtn::Describe(Type<OpenCompanyBtn>& type) {
  type.Base<Component>().State("animator", &OpenCompanyBtn::animator).State("sound", &OpenCompanyBtn::sound);
}

void OpenCompanyBtn::Start() {
  const ClickFeedback feedback = ClickFeedback::Of(*this);
  animator = feedback.animator;
  sound = feedback.sound;
  GetComponent<Button>()->onClick.Add(this, [this] {
    ClickFeedback{animator, sound}.Play();
    ServiceAssistant::Instance()->OpenCompanyPage();
  });
}
