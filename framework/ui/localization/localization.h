#pragma once

#include <memory>
#include <vector>

#include "framework/serialization/game_settings.h"
#include "framework/ui/localization/language_content.h"
#include "framework/ui/localization/localized_keys.h"
#include "platform/base/event.h"

namespace Ondrix::Localizations {

class LocalizationSettings : public Serialization::SettingsModule {
 public:
  static void Describe(Type<LocalizationSettings>& type);

  // Reports a change.
  void SetLanguage(Language value);

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;

  Language language = Language::Unknown;
};

// The texts of the framework's labels. The first call of any function here chooses the language and reads its file.
namespace Localization {

inline Event<Language> OnChangeLanaguge;

LocalizationSettings& settings();
Language defaultLanguage();
const std::vector<Language>& languages();

Language language();
// Only stores the choice; `LearnLanguage` also switches the texts.
void set_language(Language language);

LanguageContent& content();
void set_content(LanguageContent content);

void LearnLanguage(Language language);

}  // namespace Localization
}  // namespace Ondrix::Localizations
