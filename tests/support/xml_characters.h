#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace test {

// Checked here on its own, byte by byte, so that it shares no fault with the writer.
inline bool IsXmlCharacter(std::uint32_t code) {
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Where a text stops being one that an XML 1.0 reader takes, character by character and reference by reference;
// nothing when it never does.
inline std::optional<std::size_t> FirstNonXmlCharacter(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return at;
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return at;
      code = code << 6 | (next & 0x3F);
    }
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || !IsXmlCharacter(code)) return at;

    if (text.substr(at, 2) == "&#") {
      const bool isHex = text.substr(at + 2, 1) == "x";
      std::size_t digit = at + (isHex ? 3 : 2);
      std::uint64_t referred = 0;
      for (; digit < text.size() && text[digit] != ';' && referred <= 0x10FFFF; ++digit) {
        const std::string_view digits = isHex ? "0123456789abcdefABCDEF" : "0123456789";
        const std::size_t value = digits.find(text[digit]);
        if (value == std::string_view::npos) return at;
        referred = referred * (isHex ? 16 : 10) + (value < 16 ? value : value - 6);
      }
      if (digit == text.size() || !IsXmlCharacter(static_cast<std::uint32_t>(referred))) return at;
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace test
