#pragma once

#include <string>
#include <string_view>

#include "framework/core/values/side.h"
#include "framework/vocabulary.h"
#include "platform/content/node.h"

namespace Ondrix::Utilities {

// A cell of a grid, or none. Whatever needs a coordinate of a null value throws `NullReferenceError`.
class int2 {
 public:
  static const int2 zero, right, up, left, down, one, Null;
  static constexpr std::string_view nullText = "null";

  // Finds "(3, -4)" anywhere in the text. Throws `FormatError` or `std::overflow_error`.
  static int2 Parse(std::string_view raw);
  // In content: [x, y], or null.
  static int2 FromNode(const Node& node);

  constexpr int2() = default;
  constexpr int2(int x, int y, bool isNull = false) : isNull(isNull), _x(x), y_(y) {}

  int X() const;
  int Y() const;
  void set_X(int value) { *this = {value, Y()}; }
  void set_Y(int value) { *this = {X(), value}; }

  // The bounds are included.
  bool IsItHit(int minX, int minY, int maxX, int maxY) const;
  int FourSideDistanceTo(int2 destination) const;
  int EightSideDistanceTo(int2 destination) const;
  int2 XtoY() const { return {Y(), X()}; }

  Vector2 ToVector2() const { return {X(), Y()}; }
  explicit operator Vector2() const { return ToVector2(); }
  Vector3 ToVector3(Asix2 plane = Asix2::XY, bool inverse = false) const;

  // All null values are equal.
  bool Equals(const int2& other) const;
  bool operator==(const int2& other) const { return Equals(other); }
  int GetHashCode() const;
  std::string ToString() const;
  Node ToNode() const;

  bool isNull = false;

 private:
  int _x = 0;
  int y_ = 0;
};

inline constexpr int2 int2::zero{0, 0};
inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::one{1, 1};
inline constexpr int2 int2::Null{0, 0, true};

namespace Utils {
inline int2 ToInt2(Side side) { return {X(side), Y(side)}; }
}  // namespace Utils

inline int2 operator*(int2 a, int k) { return {a.X() * k, a.Y() * k}; }
inline int2 operator*(int k, int2 a) { return a * k; }
inline int2 operator+(int2 a, int2 b) { return {a.X() + b.X(), a.Y() + b.Y()}; }
inline int2 operator-(int2 a, int2 b) { return {a.X() - b.X(), a.Y() - b.Y()}; }
inline int2 operator+(int2 a, Side side) { return a + Utils::ToInt2(side); }
inline int2 operator-(int2 a, Side side) { return a - Utils::ToInt2(side); }

}  // namespace Ondrix::Utilities

template <>
struct std::hash<Ondrix::Utilities::int2> {
  std::size_t operator()(const Ondrix::Utilities::int2& value) const { return value.GetHashCode(); }
};
