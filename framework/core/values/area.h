#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/values/int2.h"

namespace Ondrix::Utilities {

// A rectangle of grid cells, or none. The edges of a null area throw `NullReferenceError`.
struct area {
  static const area Null;
  static constexpr std::string_view nullText = int2::nullText;

  constexpr area() = default;
  constexpr explicit area(int2 position) : area(position, int2::one) {}
  constexpr area(int2 position, int2 size, bool isNull = false)
      : isNull(isNull || position.isNull || size.isNull),
        position(isNull ? int2::Null : position),
        size(isNull ? int2::Null : size) {}

  // Each edge is the last cell inside.
  int left() const { return position.X(); }
  int down() const { return position.Y(); }
  int right() const { return left() + width() - 1; }
  int up() const { return down() + height() - 1; }
  int width() const { return size.X(); }
  int height() const { return size.Y(); }

  bool IsItInclude(int x, int y) const { return IsItInclude(int2(x, y)); }
  bool IsItInclude(int2 point) const { return point.IsItHit(left(), down(), right(), up()); }
  bool IsItInclude(const area& sub) const;
  bool IsItIntersect(const area& sub) const;
  // Column by column from the left, each from the bottom.
  std::vector<int2> GetPoints() const;

  area GetClone() const { return *this; }
  // All null areas are equal.
  bool Equals(const area& other) const;
  bool operator==(const area& other) const { return Equals(other); }
  int GetHashCode() const;
  std::string ToString() const;

  bool isNull = false;
  // The corner with the smallest coordinates.
  int2 position;
  int2 size;
};

inline constexpr area area::Null{int2::Null, int2::Null};

}  // namespace Ondrix::Utilities
