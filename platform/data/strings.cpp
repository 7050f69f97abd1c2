/*
 * Trims, splits, joins, replaces and orders UTF-8 text. White space and letter case are judged on
 * decoded characters, while Split and Replace compare bytes. An ASCII separator cannot cut a
 * character in two, because each byte of a longer character is 0x80 or above.
 */
#include "platform/data/strings.h"

#include <algorithm>
#include <utility>

#include "platform/data/utf8.h"

namespace platform::strings {
namespace {

// Compared in this order: what each character is, then its case.
std::pair<std::u32string, std::vector<bool>> SortKey(std::string_view name) {
  constexpr std::u32string_view kSigns = U" _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
  std::pair<std::u32string, std::vector<bool>> key;
  for (const char32_t character : utf8::Decode(name)) {
    const char32_t small = utf8::ToLower(character);
    // A sign gets its index, so a space is 0 and "_" is 1. For anything else find gives npos, the
    // largest value, and the minimum is the code shifted past all the signs.
    key.first += static_cast<char32_t>(std::min(kSigns.find(small), kSigns.size() + small));
    // False sorts before true, which puts "a" before "A", but only when the first parts are equal.
    key.second.push_back(small != character);
  }
  return key;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  // These start crossed over, so a text of white space alone yields an empty view. For " ab " they
  // end as 1 and 3; spaces between words are kept, as a later character moves the end on.
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t start = position;
    if (utf8::IsSpace(utf8::Next(text, position))) continue;
    begin = std::min(begin, start);
    end = position;
  }
  return text.substr(begin, std::max(begin, end) - begin);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char byte : text) {
    if (byte == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += byte;
    }
  }
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::u32string characters = utf8::Decode(text);
  // Brings every kind of white space down to one separator; the empty pieces that runs leave are
  // erased below.
  std::ranges::replace_if(characters, utf8::IsSpace, U' ');
  std::vector<std::string> words = Split(utf8::Encode(characters), ' ');
  std::erase(words, "");
  return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) text.append(i == 0 ? "" : separator).append(pieces[i]);
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty string is found at 0 each time, and the loop would never end.
  if (from.empty()) return std::string(text);
  std::string result;
  for (std::size_t found = text.find(from); found != text.npos; found = text.find(from)) {
    result.append(text.substr(0, found)).append(to);
    // Only the rest is searched, never the replacement: "aaa" with "aa" turned into "a" gives
    // "aa".
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

int CompareNames(std::string_view left, std::string_view right) {
  const auto order = SortKey(left) <=> SortKey(right);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace platform::strings
