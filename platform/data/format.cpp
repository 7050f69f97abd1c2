/*
 * Writes values as text by a style, fills patterns with them, and parses numbers and booleans
 * back. A pattern is split into literal text and placeholders; each placeholder picks an argument,
 * which writes itself, and the result is padded to the width. Styled decimal output goes through a
 * string of digits that is rounded and laid out there, so integers keep all their digits. Parsing
 * rests on `std::from_chars`, which ignores the locale.
 */
#include "platform/data/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/data/strings.h"
#include "platform/data/utf8.h"

namespace platform {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMaxWidth = 1000;

// Succeeds only when the number reaches the end of the text, so "12x" and an empty text give
// nothing, as does a value out of range.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class Number>
std::optional<Number> ParseSigned(std::string_view text) {
  text = strings::Trim(text);
  // `from_chars` refuses a leading plus, so one is dropped here. "+-5" keeps its plus and fails;
  // without that test it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseWhole<Number>(text);
}

[[noreturn]] void FailStyle(std::string_view style) {
  throw FormatError(fmt::format("'{}' is not a style for this number", style));
}

// The number after a style's letter.
int Precision(std::string_view style, int fallback) {
  if (style.size() == 1) return fallback;
  // Eight bits bound the precision to 255: "F256" is refused, like "F-1" or "Fx".
  const auto precision = ParseWhole<std::uint8_t>(style.substr(1));
  if (!precision) FailStyle(style);
  return *precision;
}

// How many digits to show on each side of the point. Decimals between the minimum and the maximum
// appear only up to the last one that is not zero.
struct Layout {
  int minWholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool isGrouped = false;
};

// `style` must not be empty. A "D" style for a real number falls through to the pattern check and
// fails there.
Layout ReadLayout(std::string_view style, bool isInteger) {
  const char32_t letter = utf8::ToUpper(style.front());
  if (letter == 'D' && isInteger) return {.minWholeDigits = std::max(Precision(style, 1), 1)};
  if (letter == 'F' || letter == 'N') return {1, Precision(style, 2), Precision(style, 2), letter == 'N'};

  const std::string_view whole = style.substr(0, style.find('.'));
  // Without a point, the cap at the style's size leaves the decimals empty instead of starting
  // past the end.
  const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
  if (whole.find_first_not_of("0#,") != whole.npos || decimals.find_first_not_of("0#") != decimals.npos) {
    FailStyle(style);
  }
  // "00.0#" gives at least 2 whole digits, at least 1 decimal and at most 2. "#.##" asks for no
  // whole digit, so 0.5 becomes ".5".
  return {.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
          .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
          .maxDecimals = static_cast<int>(decimals.size()),
          .isGrouped = whole.find(',') != whole.npos};
}

// A number as decimal digits. Rounding those, and not the binary value, shows 2.675f as 2.68.
class Decimal {
 public:
  // Reads "-123" or "-1.23e+02".
  explicit Decimal(std::string_view text) : isNegative_(text.starts_with('-')) {
    if (isNegative_) text.remove_prefix(1);
    const std::size_t exponent = text.find('e');
    digits_ = text.substr(0, exponent);
    std::erase(digits_, '.');
    // "1.23e+02" has the digits "123" and the exponent 2, so the point stands after 3 of them. For
    // "1.23e-05" it is -4, which means zeros between the point and the first digit.
    point_ = exponent == text.npos ? length() : ParseInt(text.substr(exponent + 1)).value_or(0) + 1;
  }

  // Rounds the stored digits in place, so an object is good for one call.
  std::string Write(const Layout& layout) {
    Round(layout.maxDecimals);
    const std::size_t first = digits_.find_first_not_of('0');
    const bool isZero = first == digits_.npos;
    const int wholeDigits = std::max(isZero ? 0 : point_ - static_cast<int>(first), layout.minWholeDigits);
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && DigitAt(point_ + decimals - 1) == '0') --decimals;

    // The sign is judged after rounding: -0.001 with two decimals is "0.00", without a minus.
    std::string text = isNegative_ && !isZero ? "-" : "";
    for (int left = wholeDigits; left > 0; --left) {
      // `left` counts the whole digits still to write, this one included, so 1234567 gets its
      // commas at 6 and 3. Places before the first digit read as '0', which fills up to the
      // minimum.
      if (layout.isGrouped && left % 3 == 0 && left < wholeDigits) text += ',';
      text += DigitAt(point_ - left);
    }
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(point_ + i);
    return text;
  }

 private:
  int length() const { return static_cast<int>(digits_.size()); }
  char DigitAt(int index) const { return index >= 0 && index < length() ? digits_[index] : '0'; }

  // Cuts the digits behind the last decimal kept, then carries by dropping nines. 9.99 to one
  // decimal is cut to "99", which empties, so it becomes "1" with the point one place later: 10.0.
  void Round(int decimals) {
    const bool roundsUp = DigitAt(point_ + decimals) >= '5';
    digits_.resize(std::clamp(point_ + decimals, 0, length()));
    if (!roundsUp) return;
    while (digits_.ends_with('9')) digits_.pop_back();
    // Also reached when the cut keeps no digit at all: 0.06 to one decimal becomes "1" with the
    // point at 0, which is 0.1.
    if (digits_.empty()) {
      digits_ = "1";
      ++point_;
    } else {
      ++digits_.back();
    }
  }

  bool isNegative_;
  std::string digits_;
  // How many of the digits stand before the point.
  int point_ = 0;
};

std::string WriteReal(double value, int digits, std::string_view style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The test for zero also turns -0.0 into "0".
  if (style.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
  // Scientific form has one digit before the point, hence one fewer after it.
  return Decimal(fmt::format("{:.{}e}", value, digits - 1)).Write(ReadLayout(style, false));
}

// `placeholder` is what stands between the braces.
std::string Expand(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  // The style is split off first, so that the comma in "0:#,0" is not taken for a width.
  const std::string_view head = placeholder.substr(0, placeholder.find(':'));
  const std::size_t comma = head.find(',');
  const auto index = ParseWhole<std::size_t>(head.substr(0, comma));
  const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) {
    throw FormatError(fmt::format("{{{}}} is not a placeholder", placeholder));
  }
  if (*index >= arguments.size()) throw FormatError(fmt::format("There is no value for {{{}}}", placeholder));

  std::string text = arguments[*index].ToString(placeholder.substr(std::min(head.size() + 1, placeholder.size())));
  // The width is compared with the decoded length, not the bytes, so text outside ASCII lines up.
  // Longer text is not cut.
  const int missing = *width == 0 ? 0 : std::abs(*width) - static_cast<int>(utf8::Decode(text).size());
  if (missing > 0) text.insert(*width < 0 ? text.size() : 0, missing, ' ');
  return text;
}

}  // namespace

void FormatArgument::SetInteger(std::uint64_t bits, bool isSigned, int bytes) {
  kind_ = Kind::Integer;
  text_ = isSigned ? std::to_string(static_cast<std::int64_t>(bits)) : std::to_string(bits);
  // Drops the bits that sign extension added: -1 in one byte shifts the mask by 56, which leaves
  // 0xFF, so "X" shows "FF" and not sixteen digits.
  bits_ = bits & ~std::uint64_t{0} >> (64 - 8 * bytes);
}

std::string FormatArgument::ToString(std::string_view style) const {
  if (kind_ == Kind::Float) return WriteReal(real_, kFloatDigits, style);
  if (kind_ == Kind::Double) return WriteReal(real_, kDoubleDigits, style);
  // Text ignores its style, even one that a number would refuse.
  if (kind_ == Kind::Text || style.empty()) return text_;
  if (style.front() == 'X') return fmt::format("{:0{}X}", bits_, Precision(style, 1));
  if (style.front() == 'x') return fmt::format("{:0{}x}", bits_, Precision(style, 1));
  return Decimal(text_).Write(ReadLayout(style, true));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '{' && pattern[i] != '}') {
      text += pattern[i];
    } else if (i + 1 < pattern.size() && pattern[i + 1] == pattern[i]) {
      text += pattern[++i];
    } else {
      const std::size_t end = pattern.find('}', i);
      // Doubled braces are handled above, so a '}' that finds itself closes nothing, and a '{'
      // that finds none is left open.
      if (end == i || end == pattern.npos) throw FormatError(fmt::format("A brace in '{}' has no partner", pattern));
      text += Expand(pattern.substr(i + 1, end - i - 1), arguments);
      i = end;
    }
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseSigned<int>(text); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseSigned<std::int64_t>(text); }

std::optional<std::uint32_t> ParseHex(std::string_view text) {
  return ParseWhole<std::uint32_t>(strings::Trim(text), 16);
}

// A value beyond a float, such as "1e50", gives nothing. "+Infinity" is refused too, since the
// text must match what `ToText` writes.
std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseSigned<float>(text);
  // The library takes more spellings of these, such as "inf".
  if (value && !std::isfinite(*value) && strings::Trim(text) != ToText(*value)) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = utf8::ToLower(strings::Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace platform
