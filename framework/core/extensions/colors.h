#pragma once

#include <string>
#include <string_view>

#include "framework/core/extensions/hsb_color.h"

namespace Ondrix::Extensions::ColorExtensions {

inline Color Multiply(Color left, Color right) { return left * right; }
inline Color Transparent(Color color, float alpha) { return color.WithAlpha(alpha); }
inline HSBColor ToHSB(Color color) { return HSBColor::FromColor(color); }

// The largest channel.
float GetBrightness(Color color);
// Scales the channels so that their mean is `brightness`.
Color Brightness(Color color, float brightness);

// As "RRGGBBAA". Nothing is clamped.
std::string ToHex(Color color);
// Reads the first eight characters; white unless all are hexadecimal digits.
Color FromHex(std::string_view text);

}  // namespace Ondrix::Extensions::ColorExtensions
