/*
 * Converts between UTF-8, code points and UTF-16, and maps letter case through a table of runs.
 * Next and Append do the work on single characters, and the functions for whole texts are built on
 * them, so bad input becomes U+FFFD there. Next consumes at least one byte even when it fails,
 * which is what ends the loops over a text.
 */
#include "platform/data/utf8.h"

#include <bit>

namespace platform::utf8 {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsCharacter(char32_t code) { return code < kHighSurrogate || (code > 0xDFFF && code <= 0x10FFFF); }
int EncodedLength(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < kFirstSupplementary ? 3 : 4; }

// A run of capitals. Where each is followed by its small letter, only every second code is one.
struct Capitals {
  char32_t first, last;
  // The distance from a capital to its small letter, which may be negative: 0x178 - 121 is 0xFF.
  // The value 1 marks alternating pairs, counted from the first code, so after 0x139 the next
  // capital is 0x13B.
  int toSmall;

  bool Holds(char32_t code) const { return code >= first && code <= last && (toSmall != 1 || (code - first) % 2 == 0); }
};

// An alternating run must begin at a capital, so a new one starts wherever the parity changes. The
// gap at 0xD7 is the multiplication sign, which has no case.
constexpr Capitals kCapitals[] = {
    {'A', 'Z', 32},     {0xC0, 0xD6, 32},   {0xD8, 0xDE, 32},     {0x100, 0x12E, 1}, {0x132, 0x136, 1},
    {0x139, 0x147, 1},  {0x14A, 0x176, 1},  {0x178, 0x178, -121}, {0x179, 0x17D, 1}, {0x218, 0x21A, 1},
    {0x400, 0x40F, 80}, {0x410, 0x42F, 32}, {0x460, 0x480, 1},    {0x48A, 0x4BE, 1}, {0x1EA0, 0x1EFE, 1},
};

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string result;
  for (std::size_t position = 0; position < text.size();) Append(result, map(Next(text, position)));
  return result;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes. A single one marks a
  // continuation byte, which cannot begin a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // Keeps the payload bits of the lead. E2 82 AC gives 2, then 0x82, then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left unread, so E2 followed by "A" reads as U+FFFD and then
    // "A".
    if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text[position++] & 0x3F);
  }
  // The length check refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
  return IsCharacter(code) && EncodedLength(code) == length ? code : kReplacement;
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  const int length = EncodedLength(character);
  // The cast to char below keeps the low byte: for length 3 the shift gives 0x1FE0, hence the lead
  // marker 0xE0.
  const unsigned marker = length == 1 ? 0 : 0xFF00U >> length;
  int shift = 6 * (length - 1);
  text += static_cast<char>(marker | character >> shift);
  while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t position = 0; position < text.size();) characters += Next(text, position);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : Decode(text)) {
    if (character < kFirstSupplementary) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(kHighSurrogate + ((character - kFirstSupplementary) >> 10));
      // No subtraction is needed here, as the low ten bits of 0x10000 are zero. U+1F600 becomes
      // D83D DE00.
      units += static_cast<char16_t>(kLowSurrogate + (character & 0x3FF));
    }
  }
  return units;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

char32_t ToUpper(char32_t character) {
  for (const Capitals& capitals : kCapitals) {
    // Goes back by the distance and asks whether a capital is there: "a" is 0x61, and 0x41 is in
    // the first run. For a very small code the unsigned subtraction wraps to a huge value that no
    // run holds.
    if (capitals.Holds(character - capitals.toSmall)) return character - capitals.toSmall;
  }
  return character;
}

char32_t ToLower(char32_t character) {
  for (const Capitals& capitals : kCapitals) {
    if (capitals.Holds(character)) return character + capitals.toSmall;
  }
  return character;
}

std::string ToUpper(std::string_view text) { return MapCharacters(text, ToUpper); }
std::string ToLower(std::string_view text) { return MapCharacters(text, ToLower); }

bool IsSpace(char32_t character) {
  constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  // The range covers the spaces of various widths; the zero-width space U+200B lies just outside
  // it.
  return kSpaces.find(character) != std::u32string_view::npos || (character >= 0x2000 && character <= 0x200A);
}

}  // namespace platform::utf8
