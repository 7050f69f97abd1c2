#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "platform/system/language.h"

// One text in one language, for the windows that open before the game's tables are loaded.
struct LocalizationInfo {
  static void Describe(Type<LocalizationInfo>& type);

  SystemLanguage lang = SystemLanguage::Afrikaans;
  std::string content;
};

// The game's texts: one XML table for each language, under Languages/. The choice is kept in the preferences.
class LocalizationAssistant : public SceneAssistant<LocalizationAssistant> {
 public:
  using Phrases = std::map<std::string, std::string, std::less<>>;

  static void Describe(Type<LocalizationAssistant>& type);

  // Empty when the language has no table. One that is not XML is logged as well.
  static Phrases Load(SystemLanguage language);

  void LearnLanguage(SystemLanguage language);

  // A key without a text is added with itself as its text. The result lasts until the language changes.
  const std::string& Item(std::string_view key);
  void set_Item(const std::string& key, std::string text);

  // In the order in which the player steps through them.
  std::vector<SystemLanguage> languages;
  SystemLanguage current_language = SystemLanguage::Afrikaans;
  SystemLanguage default_language = SystemLanguage::Afrikaans;
  bool use_system_language_by_default = true;

 protected:
  void Awake() override;

 private:
  SystemLanguage PreferredLanguage() const;

  Phrases phrases_;
};
