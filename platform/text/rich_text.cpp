/*
 * Turns text into a list of styled code points. `FindTags` first lists the valid tags and marks
 * those that form pairs; `ReadRichText` then walks the list, copying the text between pairs and
 * keeping a stack of outer styles. Tags hold views into the text, which must outlive them.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "platform/data/utf8.h"

namespace platform {
namespace {

constexpr int kLargestSize = 1000;

struct Tag {
  std::size_t begin = 0, end = 0;
  std::string_view name, value;
  bool isClosing = false;
  bool hasPartner = false;
};

// Takes whole numbers from 1 to 1000: 150% of 40 is 60, "40px" is refused, and 300% of 500 is held
// to 1000.
std::optional<float> ParseSize(std::string_view value, float current) {
  const bool isPercent = value.ends_with('%');
  if (isPercent) value.remove_suffix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
  if (error != std::errc() || end != value.end() || number <= 0 || number > kLargestSize) return std::nullopt;
  return std::min<float>(static_cast<float>(number) * (isPercent ? current / 100 : 1), kLargestSize);
}

// False when the tag is none of ours.
bool Apply(const Tag& tag, CharacterStyle& style) {
  // `style` may change even when the answer is false, so `FindTags` tries each opening tag on a
  // throwaway first.
  if (tag.name == "b" || tag.name == "i") {
    (tag.name == "b" ? style.isBold : style.isItalic) = true;
    return tag.value.empty();
  }
  if (tag.name == "color") {
    style.color = Color::Parse(tag.value);
    return style.color.has_value();
  }
  if (tag.name != "size") return false;
  const std::optional<float> size = ParseSize(tag.value, style.size);
  style.size = size.value_or(style.size);
  return size.has_value();
}

Tag ReadTag(std::string_view text, std::size_t begin, std::size_t end) {
  Tag tag;
  tag.begin = begin;
  tag.end = end;
  // `end` is one past the closing bracket, so this drops both brackets. A closing tag is not split
  // at '=' and needs the bare name.
  tag.name = text.substr(begin + 1, end - begin - 2);
  tag.isClosing = tag.name.starts_with('/');
  if (tag.isClosing) {
    tag.name.remove_prefix(1);
  } else if (const std::size_t equals = tag.name.find('='); equals != std::string_view::npos) {
    tag.value = tag.name.substr(equals + 1);
    tag.name = tag.name.substr(0, equals);
  }
  return tag;
}

// A closing tag takes the latest open one of its name; those opened since are left without a partner.
std::vector<Tag> FindTags(std::string_view text) {
  std::vector<Tag> tags;
  std::vector<std::size_t> open;
  for (std::size_t begin = text.find('<'); begin != std::string_view::npos; begin = text.find('<', begin + 1)) {
    const std::size_t last = text.find_first_of("<>", begin + 1);
    // A bracket that meets another opening one before it closes is plain text; the search goes on
    // from the next.
    if (last == std::string_view::npos || text[last] == '<') continue;
    Tag tag = ReadTag(text, begin, last + 1);
    if (tag.isClosing) {
      const auto partner = std::find_if(open.rbegin(), open.rend(), [&](auto at) { return tags[at].name == tag.name; });
      if (partner == open.rend()) continue;
      tag.hasPartner = tags[*partner].hasPartner = true;
      // Dropping the partner and all opened after it keeps pairs nested: with b, i, /b, /i in a
      // row, both i tags stay as text.
      open.erase(partner.base() - 1, open.end());
    } else {
      if (CharacterStyle trial; !Apply(tag, trial)) continue;
      open.push_back(tags.size());
    }
    tags.push_back(tag);
  }
  return tags;
}

void Append(std::string_view text, const CharacterStyle& style, std::vector<StyledCharacter>& characters) {
  for (const char32_t code : utf8::Decode(text)) characters.push_back({code, style});
}

}  // namespace

void ReadPlainText(std::string_view text, const CharacterStyle& style, std::vector<StyledCharacter>& characters) {
  characters.clear();
  Append(text, style, characters);
}

void ReadRichText(std::string_view text, const CharacterStyle& style, std::vector<StyledCharacter>& characters) {
  characters.clear();
  CharacterStyle current = style;
  std::vector<CharacterStyle> outer;
  std::size_t position = 0;
  for (const Tag& tag : FindTags(text)) {
    // `position` stays put, so the next `Append` copies the tag as text.
    if (!tag.hasPartner) continue;
    Append(text.substr(position, tag.begin - position), current, characters);
    position = tag.end;
    if (tag.isClosing) {
      // Pairs are nested, so the stack has an entry here.
      current = outer.back();
      outer.pop_back();
    } else {
      outer.push_back(current);
      Apply(tag, current);
    }
  }
  Append(text.substr(position), current, characters);
}

}  // namespace platform
