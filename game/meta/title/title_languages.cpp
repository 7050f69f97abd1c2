/*
 * Maps the system's language to one that the title scene speaks, and takes either a text or a
 * privacy page from that choice. Both lookups go through one table, so a text and its page agree
 * on the language. Lists of texts come from the caller and can be checked in advance with
 * `RequireAll`.
 */
#include "game/meta/title/title_languages.h"

#include <algorithm>

#include "platform/base/enums.h"
#include "platform/system/application.h"
#include "platform/system/settings.h"

namespace title_languages {
namespace {

struct Spoken {
  SystemLanguage language;
  const char* privacyPath;
};

// The first stands in for all that are not listed.
constexpr Spoken kSpoken[] = {
    {SystemLanguage::English, "/policy/index.html"},
    {SystemLanguage::French, "/policy/privacy-france.html"},
    {SystemLanguage::German, "/policy/privacy-deutsch.html"},
    {SystemLanguage::Italian, "/policy/privacy-italiano.html"},
    {SystemLanguage::Japanese, "/policy/privacy-japan.html"},
    {SystemLanguage::Korean, "/policy/privacy-korea.html"},
    {SystemLanguage::Portuguese, "/policy/privacy-portugues.html"},
    {SystemLanguage::Russian, "/policy/privacy-pyccknn.html"},
    {SystemLanguage::Spanish, "/policy/privacy-spanish.html"},
    {SystemLanguage::Turkish, "/policy/privacy-turkce.html"},
};

// Finds the row by its `language` member. A language without a row gets row 0, so a caller needs
// no check for a missing result.
const Spoken& SpokenFor(SystemLanguage language) {
  const Spoken* found = std::ranges::find(kSpoken, language, &Spoken::language);
  return found != std::end(kSpoken) ? *found : kSpoken[0];
}

}  // namespace

// The result refers into `texts`, so it is valid only while that list lives unchanged. With
// duplicate entries for a language, the first wins.
const std::string& TextIn(const std::vector<LocalizationInfo>& texts, SystemLanguage language) {
  const SystemLanguage spoken = SpokenFor(language).language;
  const auto found = std::ranges::find(texts, spoken, &LocalizationInfo::lang);
  if (found == texts.end()) throw ContentError("a list of texts has none in " + EnumName(spoken));
  return found->content;
}

void RequireAll(const std::vector<LocalizationInfo>& texts) {
  // The texts are dropped here; the lookup is made for its throw alone.
  for (const Spoken& spoken : kSpoken) TextIn(texts, spoken.language);
}

void OpenPrivacyPage(SystemLanguage language) {
  application::OpenUrl(settings::Get("publisherUrl") + SpokenFor(language).privacyPath);
}

}  // namespace title_languages
