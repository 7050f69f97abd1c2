#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/extensions/element_traits.h"
#include "platform/data/format.h"

namespace Ondrix::Extensions {

namespace ExtensionString {

constexpr bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

// A hash of the text's 16-bit code units, from -32767 to 32767. Each unit is a step of the random generator, so the
// definition stands with it; keyed draws and stored ids rely on the values.
std::int64_t CheckSum(std::string_view text);

// Throws `FormatError`.
template <class... Values>
std::string FormatText(std::string_view format, const Values&... values) {
  return Format(format, values...);
}

// "SkipFrames" gives "Skip Frames".
std::string NameFormat(std::string_view name);
// The prefix goes first, so a suffix that overlaps it stays.
std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix, bool addSpaces);

// Empty for null.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (!Nullable<T>) {
    return ToText(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return value ? value : "";
  } else {
    return value ? ToText(*value) : "";
  }
}

template <class Sequence>
std::string Join(Sequence&& values, std::string_view separator = {}) {
  std::string text;
  std::string_view lead;
  for (const auto& value : values) text.append(std::exchange(lead, separator)).append(TextOf(value));
  return text;
}

// Replaces every "{key}".
std::string FormatReplace(std::string_view text, std::string_view key, const FormatArgument& replacement);

}  // namespace ExtensionString

namespace ExtensionFile {

// Also without its folders.
std::string NameWithoutExtension(std::string_view path);

}  // namespace ExtensionFile
}  // namespace Ondrix::Extensions
