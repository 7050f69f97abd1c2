#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every text is UTF-8. Nothing here fails: a bad byte or a lone surrogate reads as `kReplacement`.
namespace platform::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Reads the character at `position`, which lies inside the text, and moves past it.
char32_t Next(std::string_view text, std::size_t& position);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::u16string ToUtf16(std::string_view text);

std::string_view WithoutByteOrderMark(std::string_view text);

// For Latin and Cyrillic letters, the same in every language; anything else stays as it is.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsSpace(char32_t character);

}  // namespace platform::utf8
