#pragma once

#include <string>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/system/language.h"

// The title scene comes before the language tables, so it follows the system's language and has texts of its own.
struct LocalizationInfo {
  static void Describe(Type<LocalizationInfo>& type);

  SystemLanguage lang = SystemLanguage::English;
  std::string content;
};

namespace title_languages {

// In English for a language that the title scene does not speak. Throws `ContentError` when the entry is missing.
const std::string& TextIn(const std::vector<LocalizationInfo>& texts, SystemLanguage language);
// Throws `ContentError` unless the list has every language that the title scene speaks.
void RequireAll(const std::vector<LocalizationInfo>& texts);

void OpenPrivacyPage(SystemLanguage language);

}  // namespace title_languages
