/*
 * Changes the game's language from two button clicks. Awake binds both buttons to Select, which
 * moves one place from the current language in the assistant's list, has the assistant learn the
 * new one and then calls ItemCounter::RefreshAll.
 */
#include "game/meta/labels/language_selector.h"

#include <algorithm>

#include "framework/ui/localization/localization_assistant.h"
#include "game/meta/profile/item_counter.h"
#include "platform/content/type.h"
#include "platform/ui/widgets/button.h"

void LanguageSelector::Describe(Type<LanguageSelector>& type) {
  type.Base<Component>().Field("next", &LanguageSelector::next).Field("previous", &LanguageSelector::previous);
}

void LanguageSelector::Select(int direction) {
  const Ref<LocalizationAssistant> assistant = LocalizationAssistant::Instance();
  const std::vector<SystemLanguage>& languages = assistant->languages;
  if (languages.empty()) return;

  auto language = std::ranges::find(languages, assistant->current_language);
  if (direction > 0) {
    // A current language that isn't in the list leads to the first entry, as does a step on from
    // the last.
    if (language == languages.end() || ++language == languages.end()) language = languages.begin();
  } else {
    // Both the first entry and an unlisted language step back to the last one. The list isn't
    // empty here, so std::prev stays in range.
    language = std::prev(language == languages.begin() ? languages.end() : language);
  }
  assistant->LearnLanguage(*language);
  ItemCounter::RefreshAll();
}

void LanguageSelector::Awake() {
  next->onClick.Add(this, [this] { Select(1); });
  previous->onClick.Add(this, [this] { Select(-1); });
}
