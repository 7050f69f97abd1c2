/*
 * Measures and scales the brightness of colors, and converts them to and from hexadecimal text.
 */
#include "framework/core/extensions/colors.h"

#include <algorithm>
#include <cmath>

#include "platform/data/format.h"

namespace Ondrix::Extensions::ColorExtensions {

float GetBrightness(Color color) { return std::max({color.r, color.g, color.b}); }

Color Brightness(Color color, float brightness) {
  const float wanted = Clamp01(brightness);
  const float mean = (color.r + color.g + color.b) / 3;
  // Black has no proportions to scale, so it becomes a gray of the wanted brightness.
  if (mean == 0) return {wanted, wanted, wanted, color.a};
  // Channels 0.2, 0.4, 0.6 have mean 0.4; a brightness of 0.2 halves them. Alpha is put back
  // because the scaling is not meant for it.
  return (color * (wanted / mean)).WithAlpha(color.a);
}

std::string ToHex(Color color) {
  // Halves go to the even neighbour.
  const auto byte = [](float channel) { return static_cast<int>(std::lrint(channel * 255)); };
  return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color FromHex(std::string_view text) {
  constexpr std::size_t kDigits = 8;
  return text.size() < kDigits ? kWhite : Color::Parse(text.substr(0, kDigits)).value_or(kWhite);
}

}  // namespace Ondrix::Extensions::ColorExtensions
