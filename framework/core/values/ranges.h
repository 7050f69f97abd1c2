#pragma once

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string>
#include <string_view>

#include "framework/vocabulary.h"
#include "platform/content/node.h"

// Both bounds belong to a range, and they may stand in either order. Content writes [min, max], or one number for
// both. `Parse` finds whatever `ToString` writes anywhere in a text, also with "," or "x" between the bounds; it throws
// `FormatError` or `std::overflow_error`.
namespace Ondrix::Utilities {

struct IntRange {
  static IntRange Parse(std::string_view raw);
  static IntRange FromNode(const Node& node);

  constexpr IntRange(int value = 0) : IntRange(value, value) {}
  constexpr IntRange(int min, int max) : min(min), max(max) {}

  int Min() const { return std::min(min, max); }
  int Max() const { return std::max(min, max); }
  int Interval() const { return Max() - Min(); }
  int Count() const { return Interval() + 1; }
  bool IsInRange(int value) const { return Min() <= value && value <= Max(); }
  // From `min` at 0 to `max` at 1, and no further. A half goes to the even neighbour.
  int Lerp(float t) const;

  // Ascending.
  auto begin() const { return std::views::iota(Min()).begin(); }
  auto end() const { return begin() + Count(); }

  IntRange GetClone() const { return *this; }
  bool operator==(const IntRange&) const = default;
  std::string ToString() const;
  Node ToNode() const;

  int min;
  int max;
};

struct FloatRange {
  static FloatRange Parse(std::string_view raw);
  static FloatRange FromNode(const Node& node);

  constexpr FloatRange(float value = 0) : FloatRange(value, value) {}
  constexpr FloatRange(float min, float max) : min(min), max(max) {}

  float Interval() const { return std::abs(max - min); }
  bool IsInRange(float value) const { return std::min(min, max) <= value && value <= std::max(min, max); }
  // From `min` at 0 to `max` at 1, and no further.
  float Lerp(float t) const { return platform::Lerp(min, max, t); }
  // Takes the bounds as they stand, `min` first.
  float Clamp(float value) const { return value < min ? min : value > max ? max : value; }
  // The inverse of `Lerp`, but without its limits; 0 for equal bounds.
  float GetTime(float value) const { return min == max ? 0 : (value - min) / (max - min); }

  FloatRange GetClone() const { return *this; }
  bool operator==(const FloatRange&) const = default;
  std::string ToString() const;
  Node ToNode() const;

  float min;
  float max;
};

}  // namespace Ondrix::Utilities
