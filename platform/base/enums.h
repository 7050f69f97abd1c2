#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Names of the values of any `enum class`, for values from -1 to 254. They come from the compiler, so that no list
// of names can drift from its declaration.
namespace platform {

struct EnumEntry {
  std::string name;
  int value = 0;
};

namespace detail {

inline constexpr int kFirstEnumValue = -1;

template <auto... Values>
const char* SignatureWith() {
  return __PRETTY_FUNCTION__;
}

template <class Enum, int... Indices>
const char* EnumSignature(std::integer_sequence<int, Indices...>) {
  return SignatureWith<static_cast<Enum>(kFirstEnumValue + Indices)...>();
}

std::vector<EnumEntry> ParseEnumSignature(std::string_view signature);

}  // namespace detail

// In ascending order of value.
template <class Enum>
std::span<const EnumEntry> EnumEntries() {
  static const auto entries =
      detail::ParseEnumSignature(detail::EnumSignature<Enum>(std::make_integer_sequence<int, 256>()));
  return entries;
}

template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const EnumEntry& entry : EnumEntries<Enum>()) values.push_back(static_cast<Enum>(entry.value));
  return values;
}

// A value without a name gives its number.
template <class Enum>
std::string EnumName(Enum value) {
  for (const EnumEntry& entry : EnumEntries<Enum>()) {
    if (entry.value == static_cast<int>(value)) return entry.name;
  }
  return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const EnumEntry& entry : EnumEntries<Enum>()) {
    if (entry.name == name) return static_cast<Enum>(entry.value);
  }
  return std::nullopt;
}

}  // namespace platform
