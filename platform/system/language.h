#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The numbers and names are stored, so neither may change. `EnumName` gives the first name of 18.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hugarian,
  Hungarian = Hugarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

// Reads a name, in its exact letter case, or a number.
std::optional<SystemLanguage> ParseLanguage(std::string_view text);

// The language of a locale such as "de_AT.UTF-8". The plain "C" locale is English.
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace platform
