#pragma once

#include <exception>
#include <ranges>
#include <string>
#include <utility>

namespace Ondrix::Utilities {

class StopException : public std::exception {};

namespace Utils {

// Lazy views, which borrow a named collection and own a temporary one.
template <std::ranges::viewable_range Values>
auto ForEachValues(Values&& values) {
  return std::views::all(std::forward<Values>(values));
}
template <std::ranges::viewable_range Collections>
auto ForEachCollection(Collections&& values) {
  return std::views::join(std::forward<Collections>(values));
}

// Empty for 0. Throws `std::out_of_range` below that and above 3999.
std::string ToRoman(int number);

// 0 counts as positive, unless `zero` is set.
constexpr int Sign(int value, bool zero = false) { return value < 0 ? -1 : value == 0 && zero ? 0 : 1; }

// Random letters and digits. Not fit for secrets.
std::string GenerateKey(int length);

}  // namespace Utils
}  // namespace Ondrix::Utilities
