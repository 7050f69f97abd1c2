#pragma once

#include <string>
#include <vector>

#include "framework/ui/localization/localization_assistant.h"

// The title scene comes before the language tables, so it follows the system's language and has texts of its own.
namespace title_languages {

// In English for a language that the title scene does not speak. Throws `ContentError` when the entry is missing.
const std::string& TextIn(const std::vector<LocalizationInfo>& texts, SystemLanguage language);
// Throws `ContentError` unless the list has every language that the title scene speaks.
void RequireAll(const std::vector<LocalizationInfo>& texts);

void OpenPrivacyPage(SystemLanguage language);

}  // namespace title_languages
