#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads "#RGB", "#RRGGBB", "#RRGGBBAA" (the "#" is optional) or a plain name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// A colour as vertices and pixels hold it.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Color32&) const = default;
};

// Clamps each channel and rounds it to the nearest byte.
Color32 ToColor32(Color color);
Color ToColor(Color32 color);

}  // namespace platform
