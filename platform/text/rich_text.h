#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace platform {

struct CharacterStyle {
  float size = 0;
  std::optional<Color> color;
  bool isBold = false;
  bool isItalic = false;
};

struct StyledCharacter {
  char32_t code = 0;
  CharacterStyle style;
};

// Both replace the contents of `characters` with those of the UTF-8 text.
void ReadPlainText(std::string_view text, const CharacterStyle& style, std::vector<StyledCharacter>& characters);
// Follows <b>, <i>, <color=#RRGGBBAA>, <color=red>, <size=40> and <size=150%>. A tag that is unknown, has a bad value
// or lacks its partner stays as text.
void ReadRichText(std::string_view text, const CharacterStyle& style, std::vector<StyledCharacter>& characters);

}  // namespace platform
