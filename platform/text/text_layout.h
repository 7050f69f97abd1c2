#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/text/fonts.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_style.h"

namespace platform {

struct PlacedGlyph {
  char32_t code = 0;
  Glyph glyph;
  CharacterStyle style;  // at the size that best fit chose
  Vector2 origin;        // on the baseline
};

// Breaks a text into lines and places its glyphs. Lengths are in the units of the box, whatever the pixels.
class TextLayout {
 public:
  void Set(std::string_view text, const TextStyle& style);

  // At the full font size. The width is that of the unwrapped text.
  float NaturalWidth();
  float HeightAt(float width);
  // How far the character of that index stands from the start of a text of one line; the end for a greater index.
  float OffsetOf(std::size_t index) const;

  // What is to be seen, in reading order and without blanks. Valid until the next call.
  std::span<const PlacedGlyph> Arrange(const Rect& box);

 private:
  struct Cell {
    Glyph glyph;
    float kerning = 0;  // against the character before
    float advance = 0;
  };
  // The blanks at its end are left out.
  struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
    float size = 0;  // of its largest character
  };

  // These work at the full font size; a shrunken text is laid out in a box that is larger instead.
  void BreakLines(float width);
  std::size_t FindLineEnd(std::size_t begin, float width);
  Line MakeLine(std::size_t begin, std::size_t end) const;
  float Height(std::size_t lineCount) const;
  bool Fits(Vector2 size);
  float BestScale(Vector2 size);
  void Place(Line line, Vector2 start, float width, bool endsEarly);

  TextStyle style_;
  std::vector<StyledCharacter> characters_;
  std::vector<Cell> cells_;
  std::vector<Line> lines_;
  bool splitsWord_ = false;
  std::vector<PlacedGlyph> placed_;
};

}  // namespace platform
