/*
 * Loads one language's phrases from XML and serves them by key. Awake takes the preferred
 * language, checks it against the offered ones and passes it to LearnLanguage, which saves the
 * choice and replaces the table. Item adds missing keys to that table, so even a lookup can change
 * it.
 */
#include "framework/ui/localization/localization_assistant.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/enums.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/content/type.h"
#include "platform/data/xml.h"
#include "platform/system/application.h"
#include "platform/system/preferences.h"

namespace {

constexpr std::string_view kPreference = "Language";

}  // namespace

void LocalizationInfo::Describe(Type<LocalizationInfo>& type) {
  type.Field("lang", &LocalizationInfo::lang).Field("content", &LocalizationInfo::content);
}

void LocalizationAssistant::Describe(Type<LocalizationAssistant>& type) {
  type.Base<Component>()
      .Field("languages", &LocalizationAssistant::languages)
      .Field("default_language", &LocalizationAssistant::default_language)
      .Field("use_system_language_by_default", &LocalizationAssistant::use_system_language_by_default)
      .State("current_language", &LocalizationAssistant::current_language);
}

LocalizationAssistant::Phrases LocalizationAssistant::Load(SystemLanguage language) {
  const std::string path = fmt::format("Languages/{}.xml", EnumName(language));
  const std::string text = resources::TryRead(path).value_or("");
  if (text.empty()) return {};

  Phrases phrases;
  try {
    for (const XmlElement& element : XmlElement::Parse(text).children) {
      if (element.name != "phrase" || element.attributes.size() < 2) continue;
      // Attributes count by position, not by name: the first is the key and the second the text. A
      // repeated key keeps its last text.
      phrases[element.attributes[0].value] = element.attributes[1].value;
    }
  } catch (const XmlError& error) {
    // Parsing ends before the loop begins, so a malformed table gives no phrases rather than some
    // of them.
    log::Error(fmt::format("{}: {}", path, error.what()));
  }
  return phrases;
}

void LocalizationAssistant::LearnLanguage(SystemLanguage language) {
  current_language = language;
  preferences::SetString(kPreference, EnumName(language));
  // The whole table is replaced, so texts added through set_Item go as well.
  phrases_ = Load(language);
}

const std::string& LocalizationAssistant::Item(std::string_view key) {
  const auto found = phrases_.find(key);
  // A std::map leaves its elements in place, so a returned reference survives later insertions.
  return found != phrases_.end() ? found->second : phrases_.emplace(key, key).first->second;
}

void LocalizationAssistant::set_Item(const std::string& key, std::string text) { phrases_[key] = std::move(text); }

void LocalizationAssistant::Awake() {
  const auto isOffered = [this](SystemLanguage language) { return std::ranges::count(languages, language) > 0; };
  SystemLanguage language = PreferredLanguage();
  if (!isOffered(language)) language = SystemLanguage::English;
  // If Italian is preferred but only French and German are offered, English fails as well and
  // French is taken. With an empty list it is English.
  LearnLanguage(isOffered(language) || languages.empty() ? language : languages.front());
}

SystemLanguage LocalizationAssistant::PreferredLanguage() const {
  if (const std::optional<std::string> name = preferences::FindString(kPreference)) {
    // A saved choice goes ahead of both defaults, and LearnLanguage saves one each time. A name
    // that does not parse gives English, not `default_language`.
    return ParseLanguage(*name).value_or(SystemLanguage::English);
  }
  return use_system_language_by_default ? application::systemLanguage() : default_language;
}
