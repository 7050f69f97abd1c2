#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/enums.h"

// Values as text and back, the same in every locale.
namespace platform {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number, or anything else as its text: "True" or "False", an enumeration's name, the result of `ToString()`.
class FormatArgument {
 public:
  template <class T>
  FormatArgument(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      text_ = value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
      text_ = value;
    } else if constexpr (std::integral<T>) {
      SetInteger(static_cast<std::uint64_t>(value), std::is_signed_v<T>, sizeof(T));
    } else if constexpr (std::floating_point<T>) {
      kind_ = std::same_as<T, float> ? Kind::Float : Kind::Double;
      real_ = value;
    } else if constexpr (std::is_enum_v<T>) {
      text_ = EnumName(value);
    } else if constexpr (std::constructible_from<std::string, const T&>) {
      text_ = value;
    } else {
      text_ = value.ToString();
    }
  }

  std::string ToString(std::string_view style = {}) const;

 private:
  enum class Kind { Text, Integer, Float, Double };

  void SetInteger(std::uint64_t bits, bool isSigned, int bytes);

  Kind kind_ = Kind::Text;
  // The integer's digits, too.
  std::string text_;
  std::uint64_t bits_ = 0;
  double real_ = 0;
};

// A number's style is one of these; any other throws `FormatError`.
//   none        a float has 7 significant digits at most, a double 15: "6.25", "1.23E-05", "1E+07"
//   "f3", "N0"  that many decimals, halves away from zero; N separates the thousands
//   "D2", "X2"  a decimal or hexadecimal integer of at least that many digits
//   "00.0#"     a 0 is a digit that is always shown, a # one that is shown when it counts
inline std::string ToText(const FormatArgument& value, std::string_view style = {}) { return value.ToString(style); }

// Replaces each {INDEX[,WIDTH][:STYLE]}. A negative width aligns left; "{{" and "}}" are braces. Throws `FormatError`.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

// Each takes the whole text, apart from white space around it, and is empty for a value that does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
// Digits only: no sign and no "0x".
std::optional<std::uint32_t> ParseHex(std::string_view text);
// Also reads "NaN", "Infinity" and "-Infinity", as `ToText` writes them.
std::optional<float> ParseFloat(std::string_view text);
// "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace platform
