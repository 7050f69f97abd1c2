/*
 * Finds the SystemLanguage that a text means. ParseLanguage takes the name or the number of an
 * enum entry; LanguageOfLocale takes a POSIX locale and looks its code up in kLocales, first with
 * the region and then without.
 */
#include "platform/system/language.h"

#include <string>
#include <utility>

#include "platform/base/enums.h"

namespace platform {
namespace {

using enum SystemLanguage;

// An entry with a region is needed only where the region changes the result, as for Chinese; other
// locales are found by the bare code.
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"", English},
    {"C", English},
    {"POSIX", English},
    {"af", Afrikaans},
    {"ar", Arabic},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"bs", SerboCroatian},
    {"ca", Catalan},
    {"cs", Czech},
    {"da", Danish},
    {"de", German},
    {"el", Greek},
    {"en", English},
    {"es", Spanish},
    {"et", Estonian},
    {"eu", Basque},
    {"fi", Finnish},
    {"fo", Faroese},
    {"fr", French},
    {"he", Hebrew},
    {"hr", SerboCroatian},
    {"hu", Hungarian},
    {"id", Indonesian},
    {"is", Icelandic},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lt", Lithuanian},
    {"lv", Latvian},
    {"nb", Norwegian},
    {"nl", Dutch},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"sr", SerboCroatian},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
    {"zh", Chinese},
    {"zh_CN", ChineseSimplified},
    {"zh_SG", ChineseSimplified},
    {"zh_HK", ChineseTraditional},
    {"zh_MO", ChineseTraditional},
    {"zh_TW", ChineseTraditional},
};

}  // namespace

std::optional<SystemLanguage> ParseLanguage(std::string_view text) {
  // Accepted in this spelling, whatever name the enum's entry carries.
  if (text == "Hungarian") return Hungarian;
  for (const EnumEntry& entry : EnumEntries<SystemLanguage>()) {
    if (text == entry.name || text == std::to_string(entry.value)) return static_cast<SystemLanguage>(entry.value);
  }
  return std::nullopt;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // Cuts off the encoding and the modifier. de_AT.UTF-8 becomes de_AT, which has no entry, and
  // then de, which gives German; zh_TW is found in the first round.
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
  for (const std::string_view wanted : {withRegion, withRegion.substr(0, withRegion.find('_'))}) {
    for (const auto& [code, language] : kLocales) {
      if (code == wanted) return language;
    }
  }
  return Unknown;
}

}  // namespace platform
