#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// A character's shape in one of the fonts. Lengths are fractions of the font size.
struct Glyph {
  std::uint16_t font = 0;
  std::uint16_t index = 0;  // 0 is the box that stands for a missing character
  float advance = 0;

  bool isMissing() const { return index == 0; }
};

// How a glyph is to be drawn. Lengths are pixels.
struct GlyphLook {
  float size = 0;
  // Grows the shape by this much on every side, with round corners.
  float stroke = 0;
  // Moves it to the right by a part of a pixel.
  float shift = 0;
  bool isBold = false;
  bool isItalic = false;
};

struct GlyphBitmap {
  // The bottom left corner, from the glyph's origin on the baseline.
  int left = 0, bottom = 0;
  int width = 0, height = 0;
  // One byte a pixel, the bottom row first.
  std::vector<std::uint8_t> coverage;
};

// The game's typeface: Comfortaa, then rounded Japanese and Korean fonts for what it lacks. Cyrillic comes from the
// rounded Korean font first, whose letters read plainly. A font is opened when a character first needs it. Throws
// `StartupError` when none is installed.
namespace fonts {

// What bold adds to a stem, and so to the advance.
inline constexpr float kBoldGrowth = 0.04f;

Glyph Find(char32_t character);
// The name of the font that draws it, as "Comfortaa".
std::string_view Family(Glyph glyph);
// What is added to the advance of `left`.
float Kerning(Glyph left, Glyph right);
// Whether every character of the UTF-8 text has a glyph. Control characters need none.
bool CanShow(std::string_view text);

// Valid until the next call.
const GlyphBitmap& Rasterize(Glyph glyph, const GlyphLook& look);

}  // namespace fonts
}  // namespace platform
