#include "framework/serialization/packers.h"

#include <cmath>
#include <vector>

#include "framework/serialization/writer.h"
#include "platform/data/strings.h"

namespace Ondrix::Serialization {
namespace {

using Utilities::FloatRange;
using Utilities::int2;
using Utilities::IntRange;
using Utilities::KRandom;

constexpr float kFullChannel = 255;

std::string TextOf(const TextEntry& entry) { return entry.value.value_or(""); }

[[noreturn]] void FailOn(const TextEntry& entry) { throw FormatError("Can't to parse \"" + TextOf(entry) + "\""); }

template <class Number>
using NumberParser = std::optional<Number> (*)(std::string_view);

// Empty unless the entry has `count` parts. Throws when it has, and one is no number.
template <class Number>
std::vector<Number> Numbers(const TextEntry& entry, char separator, std::size_t count, NumberParser<Number> parse) {
  const std::vector<std::string> parts = strings::Split(TextOf(entry), separator);
  std::vector<Number> numbers;
  if (parts.size() != count) return numbers;
  for (const std::string& part : parts) {
    const std::optional<Number> number = parse(part);
    if (!number) FailOn(entry);
    numbers.push_back(*number);
  }
  return numbers;
}

template <class Pair, class Number>
Pair PairOf(const TextEntry& entry, char separator, NumberParser<Number> parse) {
  const std::vector<Number> numbers = Numbers(entry, separator, 2, parse);
  if (numbers.empty()) FailOn(entry);
  return Pair(numbers[0], numbers[1]);
}

template <class Number>
Number NumberOf(const TextEntry& entry, NumberParser<Number> parse) {
  const std::optional<Number> number = parse(TextOf(entry));
  if (!number) FailOn(entry);
  return *number;
}

template <class Range>
Range RangeOf(const TextEntry& entry) {
  try {
    return Range::Parse(TextOf(entry));
  } catch (const std::exception&) {
    return Range(0);
  }
}

// Halves go to the even neighbour, and a channel beyond 1 is kept.
long ToInt(float channel) { return std::lrint(channel * kFullChannel); }
float ToFloat(int channel) { return static_cast<float>(channel) / kFullChannel; }

}  // namespace

void IntPacker::PackValue(int value, Writer& writer) { writer.AddScreened(value); }
int IntPacker::UnpackValue(const TextEntry& entry) { return ParseInt(TextOf(entry)).value_or(0); }

void BytePacker::PackValue(std::uint8_t value, Writer& writer) { writer.AddScreened(ToText(value, "X1")); }

std::uint8_t BytePacker::UnpackValue(const TextEntry& entry) {
  const std::uint32_t value = ParseHex(TextOf(entry)).value_or(0);
  return value <= UINT8_MAX ? value : 0;
}

void IntRangePacker::PackValue(const IntRange& value, Writer& writer) { writer.AddScreened(value.ToString()); }
IntRange IntRangePacker::UnpackValue(const TextEntry& entry) { return RangeOf<IntRange>(entry); }

void LongPacker::PackValue(std::int64_t value, Writer& writer) { writer.AddScreened(value); }
std::int64_t LongPacker::UnpackValue(const TextEntry& entry) { return NumberOf(entry, ParseLong); }

void FloatPacker::PackValue(float value, Writer& writer) { writer.AddScreened(value); }
float FloatPacker::UnpackValue(const TextEntry& entry) { return NumberOf(entry, ParseFloat); }

void FloatRangePacker::PackValue(const FloatRange& value, Writer& writer) { writer.AddScreened(value.ToString()); }
FloatRange FloatRangePacker::UnpackValue(const TextEntry& entry) { return RangeOf<FloatRange>(entry); }

void StringPacker::PackValue(std::string_view value, Writer& writer) { writer.AddScreened(value); }
std::string StringPacker::UnpackValue(const TextEntry& entry) {
  // A block in a list has no value at all, not an empty one.
  if (!entry.value) throw FormatError("Can't to parse a block as a text");
  return *entry.value;
}

void BoolPacker::PackValue(bool value, Writer& writer) { writer.AddScreened(value ? trueValue : falseValue); }
bool BoolPacker::UnpackValue(const TextEntry& entry) { return entry.value == trueValue; }

void Vector2Packer::PackValue(Vector2 value, Writer& writer) { writer.AddScreenedFew({value.x, separator, value.y}); }
Vector2 Vector2Packer::UnpackValue(const TextEntry& entry) { return PairOf<Vector2>(entry, separator, ParseFloat); }

void Vector3Packer::PackValue(Vector3 value, Writer& writer) {
  writer.AddScreenedFew({value.x, separator, value.y, separator, value.z});
}

Vector3 Vector3Packer::UnpackValue(const TextEntry& entry) {
  const std::vector<float> parts = Numbers(entry, separator, 3, ParseFloat);
  return parts.empty() ? Default() : Vector3(parts[0], parts[1], parts[2]);
}

void QuaternionPacker::PackValue(Quaternion value, Writer& writer) {
  writer.AddScreenedFew({value.x, separator, value.y, separator, value.z, separator, value.w});
}

Quaternion QuaternionPacker::UnpackValue(const TextEntry& entry) {
  const std::vector<float> parts = Numbers(entry, separator, 4, ParseFloat);
  return parts.empty() ? Default() : Quaternion(/*w=*/parts[3], parts[0], parts[1], parts[2]);
}

void Int2Packer::PackValue(const int2& value, Writer& writer) {
  writer.AddScreenedFew({value.X(), separator, value.Y()});
}

int2 Int2Packer::UnpackValue(const TextEntry& entry) { return PairOf<int2>(entry, separator, ParseInt); }

void ColorPacker::PackValue(Color value, Writer& writer) {
  writer.AddScreenedFew(
      {ToInt(value.r), separator, ToInt(value.g), separator, ToInt(value.b), separator, ToInt(value.a)});
}

Color ColorPacker::UnpackValue(const TextEntry& entry) {
  const std::vector<int> parts = Numbers(entry, separator, 4, ParseInt);
  return parts.empty() ? Default() : Color{ToFloat(parts[0]), ToFloat(parts[1]), ToFloat(parts[2]), ToFloat(parts[3])};
}

void KRandomPacker::PackValue(const KRandom& value, Writer& writer) {
  if (value.seed() == value.last()) {
    writer.AddScreened(value.seed());
  } else {
    writer.AddScreenedFew({value.seed(), separator, value.last()});
  }
}

KRandom KRandomPacker::UnpackValue(const TextEntry& entry) {
  const bool hasState = TextOf(entry).find(separator) != std::string::npos;
  return hasState ? PairOf<KRandom>(entry, separator, ParseLong) : KRandom(NumberOf(entry, ParseLong));
}

}  // namespace Ondrix::Serialization
