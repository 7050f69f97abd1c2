#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "framework/core/values/int2.h"
#include "framework/core/values/krandom.h"
#include "framework/core/values/ranges.h"
#include "framework/serialization/brace_text.h"
#include "framework/serialization/serializable.h"
#include "platform/base/color.h"
#include "platform/base/math.h"

// A packer knows the text of one kind of value. Its `UnpackValue` throws for a text that it cannot read, and its
// `Default` is what an empty, a missing or an unreadable entry gives.
namespace Ondrix::Serialization {

template <class T>
struct ValuePacker {
  template <class X>
  static constexpr bool IsSuitable = std::same_as<X, T> || std::derived_from<X, T>;

  static T Default() { return T(); }
};

// A block whose first entry names the record's class.
struct SerializablePacker {
  template <class X>
  static constexpr bool IsSuitable = std::derived_from<X, ISerializable>;
  static constexpr std::string_view typeKey = "type";

  static void PackValue(const ISerializable& record, Writer& writer);
  // A new, unfilled record of the class that the entry names.
  static std::unique_ptr<ISerializable> Prepare(const TextEntry& entry);
  // The key of `SerializeAs`, or else the full name, as "Ondrix.UI.Outer+Nested". A scope counts as a class when the
  // type table lists it.
  static std::string GetOutgoingTypeKey(const std::type_info& type);
};

struct IntPacker : ValuePacker<int> {
  static void PackValue(int value, Writer& writer);
  static int UnpackValue(const TextEntry& entry);
};

struct BytePacker : ValuePacker<std::uint8_t> {
  static void PackValue(std::uint8_t value, Writer& writer);
  static std::uint8_t UnpackValue(const TextEntry& entry);
};

struct IntRangePacker : ValuePacker<Utilities::IntRange> {
  static void PackValue(const Utilities::IntRange& value, Writer& writer);
  static Utilities::IntRange UnpackValue(const TextEntry& entry);
};

struct LongPacker : ValuePacker<std::int64_t> {
  static void PackValue(std::int64_t value, Writer& writer);
  static std::int64_t UnpackValue(const TextEntry& entry);
};

struct FloatPacker : ValuePacker<float> {
  static void PackValue(float value, Writer& writer);
  static float UnpackValue(const TextEntry& entry);
};

struct FloatRangePacker : ValuePacker<Utilities::FloatRange> {
  static void PackValue(const Utilities::FloatRange& value, Writer& writer);
  static Utilities::FloatRange UnpackValue(const TextEntry& entry);
};

struct StringPacker : ValuePacker<std::string> {
  template <class X>
  static constexpr bool IsSuitable = std::convertible_to<const X&, std::string_view>;

  static void PackValue(std::string_view value, Writer& writer);
  static std::string UnpackValue(const TextEntry& entry);
};

struct BoolPacker : ValuePacker<bool> {
  static constexpr std::string_view trueValue = "1";
  static constexpr std::string_view falseValue = "0";

  static void PackValue(bool value, Writer& writer);
  static bool UnpackValue(const TextEntry& entry);
};

struct Vector2Packer : ValuePacker<Vector2> {
  static constexpr char separator = 'x';

  static void PackValue(Vector2 value, Writer& writer);
  static Vector2 UnpackValue(const TextEntry& entry);
};

struct Vector3Packer : ValuePacker<Vector3> {
  static constexpr char separator = 'x';

  static void PackValue(Vector3 value, Writer& writer);
  static Vector3 UnpackValue(const TextEntry& entry);
};

struct QuaternionPacker : ValuePacker<Quaternion> {
  static constexpr char separator = 'x';

  static Quaternion Default() { return {0, 0, 0, 0}; }
  static void PackValue(Quaternion value, Writer& writer);
  static Quaternion UnpackValue(const TextEntry& entry);
};

struct Int2Packer : ValuePacker<Utilities::int2> {
  static constexpr char separator = 'x';

  static void PackValue(const Utilities::int2& value, Writer& writer);
  static Utilities::int2 UnpackValue(const TextEntry& entry);
};

// Only a dictionary whose keys are texts gets entries.
struct DictionaryPacker {
  template <class X>
  static constexpr bool IsSuitable = requires { typename X::mapped_type; };

  template <class Dictionary>
  static void PackValue(const Dictionary& dictionary, Writer& writer);
};

struct ListPacker {
  template <class X>
  static constexpr bool IsSuitable = std::ranges::input_range<const X>;

  template <class List>
  static void PackValue(const List& list, Writer& writer);
};

struct ColorPacker : ValuePacker<Color> {
  static constexpr char separator = '.';

  static Color Default() { return kClear; }
  static void PackValue(Color value, Writer& writer);
  static Color UnpackValue(const TextEntry& entry);
};

struct KRandomPacker : ValuePacker<Utilities::KRandom> {
  static constexpr char separator = '.';

  static void PackValue(const Utilities::KRandom& value, Writer& writer);
  static Utilities::KRandom UnpackValue(const TextEntry& entry);
};

namespace Serializator {

template <class T, class Packer = void, class... Others>
constexpr auto FirstSuitable() {
  if constexpr (std::is_void_v<Packer>) {
    return std::type_identity<void>();
  } else if constexpr (Packer::template IsSuitable<T>) {
    return std::type_identity<Packer>();
  } else {
    return FirstSuitable<T, Others...>();
  }
}

// The first packer that suits `T`, so a record that is also a list is stored as a record; `void` when none does.
template <class T>
using GetPacker =
    decltype(FirstSuitable<T, SerializablePacker, IntPacker, BytePacker, IntRangePacker, LongPacker, FloatPacker,
                           FloatRangePacker, StringPacker, BoolPacker, Vector2Packer, Vector3Packer, QuaternionPacker,
                           Int2Packer, DictionaryPacker, ListPacker, ColorPacker, KRandomPacker>())::type;

}  // namespace Serializator

template <class T>
concept Packable = !std::is_void_v<Serializator::GetPacker<T>>;

// A pointer of any kind, a `Ref` or an optional.
template <class T>
concept Nullable = !Packable<T> && requires(const T& value) {
  *value;
  static_cast<bool>(value);
};

}  // namespace Ondrix::Serialization
