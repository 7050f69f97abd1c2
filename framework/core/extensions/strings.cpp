/*
 * Tidies names for display, fills in keyed placeholders and strips paths down to bare file names.
 */
#include "framework/core/extensions/strings.h"

#include "platform/data/regex.h"
#include "platform/data/strings.h"

namespace Ondrix::Extensions {

std::string ExtensionString::NameFormat(std::string_view name) {
  // Matches the empty spot between a lowercase and an uppercase letter, so no letter is lost.
  // "myHTTPServer" gives "my HTTPServer", as a run of capitals is not split.
  static const Regex wordBoundary("(?<=[a-z])(?=[A-Z])");
  return wordBoundary.Replace(name, " ");
}

std::string ExtensionString::NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                                        bool addSpaces) {
  if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
  if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
  return addSpaces ? NameFormat(name) : std::string(name);
}

std::string ExtensionString::FormatReplace(std::string_view text, std::string_view key,
                                           const FormatArgument& replacement) {
  // An empty key would otherwise replace every "{}".
  if (key.empty()) return std::string(text);
  return strings::Replace(text, "{" + std::string(key) + "}", replacement.ToString());
}

std::string ExtensionFile::NameWithoutExtension(std::string_view path) {
  const std::string name = strings::Split(path, '/').back();
  // Only the last extension goes: "a/b.tar.gz" gives "b.tar". Without a dot, `rfind` returns
  // `npos` and the whole name is kept.
  return name.substr(0, name.rfind('.'));
}

}  // namespace Ondrix::Extensions
