#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace platform {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// What becomes of text that its box cannot hold. The last two keep at least one line.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

// Lengths are in the units of the text's box.
struct TextStyle {
  float fontSize = 28;
  bool bold = false;
  bool italic = false;
  bool richText = true;

  TextAlign align = TextAlign::Center;
  // Multiplies the distance between lines.
  float lineSpacing = 1;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  // Shrinks the text, down to `minFontSize`, until it fits with its words whole.
  bool bestFit = false;
  float minFontSize = 10;

  float outline = 0;
  Color outlineColor{0.16f, 0.13f, 0.28f};
  // The offset of a copy below the text and its outline; none at zero.
  Vector2 shadow;
  Color shadowColor{0, 0, 0, 0.3f};

  bool operator==(const TextStyle&) const = default;
};

}  // namespace platform
