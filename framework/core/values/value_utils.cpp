#include "framework/core/values/value_utils.h"

#include <stdexcept>
#include <string_view>

#include "platform/system/random.h"

namespace Ondrix::Utilities::Utils {

std::string ToRoman(int number) {
  static constexpr std::pair<int, std::string_view> kNumerals[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");

  std::string text;
  for (const auto& [value, numeral] : kNumerals) {
    for (; number >= value; number -= value) text += numeral;
  }
  return text;
}

std::string GenerateKey(int length) {
  constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
  std::string key;
  while (std::ssize(key) < length) key += kAlphabet[platform::random::general().Range(0, int{kAlphabet.size()})];
  return key;
}

}  // namespace Ondrix::Utilities::Utils
