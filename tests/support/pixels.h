/*
 * Helpers to check rendered bitmaps by colour, with a small tolerance for rounding, and to print
 * colours in failures.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/render/bitmap.h"

namespace platform {

// The unary plus makes each channel an int, which prints as a number and not as a character.
inline void PrintTo(Color32 color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

}  // namespace platform

namespace test {

// The channel that differs most decides, alpha included: by default 3 off passes and 4 off fails.
inline bool LooksLike(platform::Color32 pixel, platform::Color32 expected, int tolerance = 3) {
  return std::max({std::abs(pixel.r - expected.r), std::abs(pixel.g - expected.g), std::abs(pixel.b - expected.b),
                   std::abs(pixel.a - expected.a)}) <= tolerance;
}

// Takes a colour as content writes it.
MATCHER_P(IsColor, text, "") { return LooksLike(arg, ToColor32(platform::Color::Parse(text).value())); }

// At a fraction of the width and the height, from the bottom left.
inline platform::Color32 PixelAt(const platform::Bitmap& bitmap, float x, float y) {
  // In a width of 200, 0.5 gives column 100. A fraction of 1 would give 200, one past the last
  // column, so fractions stay below 1.
  return bitmap.at(static_cast<int>(x * static_cast<float>(bitmap.width)),
                   static_cast<int>(y * static_cast<float>(bitmap.height)));
}

inline int CountPixels(const platform::Bitmap& bitmap, const char* color) {
  const platform::Color32 expected = ToColor32(platform::Color::Parse(color).value());
  return static_cast<int>(
      std::ranges::count_if(bitmap.pixels, [expected](platform::Color32 pixel) { return LooksLike(pixel, expected); }));
}

}  // namespace test
