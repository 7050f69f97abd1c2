/*
 * Opens the default page at the start, and gives each page shown its music and time scale.
 */
#include "framework/ui/pages/ui_assistant.h"

#include "framework/ui/audio/audio_assistant.h"
#include "platform/scene/time.h"

void UIAssistantPage::Describe(Type<UIAssistantPage>& type) {
  type.Base<BasicPage>().Field("soundtrack", &UIAssistantPage::soundtrack);
}

void UIAssistant::Describe(Type<UIAssistant>& type) {
  type.Base<PageManager>().State("ProtectPreviousPage", [](UIAssistant&) { return ProtectPreviousPage; });
}

void UIAssistant::Start() {
  // Comes first because a page switch acts on the collected panels alone.
  ArraysConvertation();
  ShowDefaultPage(true);
}

void UIAssistant::Announce(const Page& page) {
  // Listeners run before the music and the time scale change, so a page's own scale overrides one
  // that they set.
  onShowPage(page);
  const Ref<AudioAssistant> audio = AudioAssistant::Instance();
  if (audio && page.soundtrack != Page::kKeepMusic) audio->PlayMusic(page.soundtrack);
  if (page.setTimeScale) time::set_scale(page.timeScale);
}
