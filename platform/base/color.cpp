/*
 * Converts colours between text, floats and bytes, with text going through bytes on its way to
 * floats.
 */
#include "platform/base/color.h"

#include <charconv>
#include <string>
#include <utility>

#include "platform/base/math.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"white", "fff"},     {"black", "000"},     {"red", "f00"},     {"green", "008000"},
    {"blue", "00f"},      {"yellow", "ff0"},    {"cyan", "0ff"},    {"magenta", "f0f"},
    {"orange", "ffa500"}, {"purple", "800080"}, {"grey", "808080"}, {"clear", "00000000"}};

std::uint8_t ToByte(float channel) {
  // NaN fails the comparison too and becomes 0. A channel of 0.5 gives 127.5 + 0.5, so 128.
  return static_cast<std::uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, digits] : kNames) {
    if (text == name) text = digits;
  }
  if (text.starts_with('#')) text.remove_prefix(1);

  std::string digits;
  // Doubles each digit of the short form: "f80" becomes "ff8800", and then "ff8800ff" with full
  // alpha.
  for (char digit : text) digits.append(text.size() == 3 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";

  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Eight digits exactly fill the 32 bits. Parsing stops at the first character that is not
  // hexadecimal, so ending early means bad input.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Red is in the highest byte, hence index 3 for it and 0 for alpha.
  const auto byte = [bits](int index) { return static_cast<std::uint8_t>(bits >> (8 * index)); };
  return ToColor({byte(3), byte(2), byte(1), byte(0)});
}

Color32 ToColor32(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color ToColor(Color32 color) { return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f}; }

}  // namespace platform
