/*
 * Holds the single localization state, which Started builds on first access before learning the
 * first language. LearnLanguage is the full switch: it stores the choice, loads the texts, raises
 * the event and refreshes the UI. The texts are replaced before the last two steps, so listeners
 * and labels already read the new ones.
 */
#include "framework/ui/localization/localization.h"

#include <algorithm>

#include "framework/runtime/ui_refresh.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type.h"
#include "platform/system/application.h"

namespace Ondrix::Localizations {

void LocalizationSettings::Describe(Type<LocalizationSettings>& type) { type.Base<SettingsModule>(); }

void LocalizationSettings::SetLanguage(Language value) {
  // The value is stored either way; choosing the same language again does not mark the settings as
  // changed.
  if (std::exchange(language, value) != value) SetDirty();
}

void LocalizationSettings::Serialize(Serialization::Writer& writer) const {
  // Saved as the enumerator's number, so renumbering the languages would change what existing
  // settings mean.
  writer.Write("language", static_cast<int>(language));
}

void LocalizationSettings::Deserialize(const Serialization::Reader& reader) {
  language = static_cast<Language>(reader.Read<int>("language"));
}

namespace Localization {
namespace {

struct State {
  bool Supports(Language language) const { return std::ranges::count(languages, language) > 0; }

  Language FirstLanguage() const {
    const Language wanted =
        _settings->language == Language::Unknown ? application::systemLanguage() : _settings->language;
    // With French and German listed and Italian wanted, this gives French, the front of a list
    // without English.
    return Supports(wanted) ? wanted : defaultLanguage;
  }

  std::shared_ptr<LocalizationSettings> _settings =
      Serialization::GameSettings::Load().GetModule<LocalizationSettings>();
  std::vector<Language> languages = LanguageContent::GetSupportedLanguages();
  // Members are initialised in the order of declaration, so `languages` must stay above this one.
  Language defaultLanguage = Supports(Language::English) ? Language::English : languages.front();
  LanguageContent content;
  bool isStarted = false;
};

// Learning the first language is no part of the construction, since the labels that it refreshes come back here.
State& Started() {
  static State state;
  // The flag goes up before the call, so the calls to Started inside LearnLanguage return the
  // state instead of recursing.
  if (!std::exchange(state.isStarted, true)) LearnLanguage(state.FirstLanguage());
  return state;
}

}  // namespace

LocalizationSettings& settings() { return *Started()._settings; }

Language defaultLanguage() { return Started().defaultLanguage; }

const std::vector<Language>& languages() { return Started().languages; }

Language language() { return settings().language; }

void set_language(Language language) { settings().SetLanguage(language); }

LanguageContent& content() { return Started().content; }

void set_content(LanguageContent content) { Started().content = std::move(content); }

void LearnLanguage(Language language) {
  set_language(language);
  // With createNew, Load returns a content even without a file, so it can be dereferenced.
  set_content(*LanguageContent::Load(language, /*createNew=*/true));
  OnChangeLanaguge(language);
  UI::RefreshUI();
}

}  // namespace Localization
}  // namespace Ondrix::Localizations
