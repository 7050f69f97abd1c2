#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <type_traits>

#include "framework/vocabulary.h"
#include "platform/base/enums.h"
#include "platform/data/format.h"
#include "platform/data/json.h"

// The JSON form of the objects in the profile: integers, enumerations, lists, maps with an enumeration as their key,
// and records, which have `Json ToJson() const` and `static T FromJson(const Json&)`. An enumeration is written as
// its number, but as its name where it is a key.
namespace stored_json {

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
Json Write(const T& value) {
  if constexpr (std::integral<T>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(EnumName(key), Write(item));
    return object;
  } else if constexpr (std::ranges::range<T>) {
    Json array = Json::Array();
    for (const auto& item : value) array.Append(Write(item));
    return array;
  } else {
    return value.ToJson();
  }
}

// `text` is a name or a number. Throws `JsonError` unless the enumeration has it.
template <class Enum>
Enum ReadEnum(const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  const std::optional<Enum> value = ParseEnum<Enum>(number ? EnumName(static_cast<Enum>(*number)) : text);
  if (!value) throw JsonError("'" + text + "' names nothing");
  return *value;
}

// Throws `JsonError`.
template <class T>
T Read(const Json& json) {
  if constexpr (std::same_as<T, int>) {
    return json.AsInt();
  } else if constexpr (std::same_as<T, std::int64_t>) {
    return json.AsInteger();
  } else if constexpr (std::is_enum_v<T>) {
    return ReadEnum<T>(json.isText() ? json.AsText() : json.ToString());
  } else if constexpr (Map<T>) {
    T map;
    for (const auto& [key, item] : json.members()) {
      map[ReadEnum<typename T::key_type>(key)] = Read<typename T::mapped_type>(item);
    }
    return map;
  } else if constexpr (std::ranges::range<T>) {
    T list;
    for (const Json& item : json.items()) list.push_back(Read<typename T::value_type>(item));
    return list;
  } else {
    return T::FromJson(json);
  }
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  try {
    return Read<T>(Json::Parse(text));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace stored_json
