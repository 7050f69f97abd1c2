#include "framework/core/values/int2.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/values/number_pair.h"
#include "platform/data/format.h"
#include "platform/data/regex.h"

namespace Ondrix::Utilities {

int2 int2::Parse(std::string_view raw) {
  static const Regex parser(R"(\((-?[0-9]+),\s*(-?[0-9]+)\))");
  if (raw == nullText) return Null;
  const auto [x, y] = number_pair::Parse<int>(parser, raw, "int2", "(int,int)");
  return {x, y};
}

int2 int2::FromNode(const Node& node) {
  if (node.isNull()) return Null;
  const auto [x, y] = number_pair::FromNode<int>(node);
  return {x, y};
}

int int2::X() const {
  if (isNull) throw NullReferenceError("");
  return _x;
}

int int2::Y() const {
  if (isNull) throw NullReferenceError("");
  return y_;
}

bool int2::IsItHit(int minX, int minY, int maxX, int maxY) const {
  return minX <= X() && X() <= maxX && minY <= Y() && Y() <= maxY;
}

int int2::FourSideDistanceTo(int2 destination) const {
  const int2 offset = *this - destination;
  return std::abs(offset.X()) + std::abs(offset.Y());
}

int int2::EightSideDistanceTo(int2 destination) const {
  const int2 offset = *this - destination;
  return std::max(std::abs(offset.X()), std::abs(offset.Y()));
}

Vector3 int2::ToVector3(Asix2 plane, bool inverse) const {
  const Vector2 flat = (inverse ? XtoY() : *this).ToVector2();
  switch (plane) {
    case Asix2::XY: return {flat, 0};
    case Asix2::XZ: return {flat.x, 0, flat.y};
    case Asix2::YZ: return {0, flat};
  }
  return {};
}

bool int2::Equals(const int2& other) const {
  if (isNull || other.isNull) return isNull == other.isNull;
  return _x == other._x && y_ == other.y_;
}

int int2::GetHashCode() const { return isNull ? 0 : static_cast<int>(7 * std::int64_t{_x} + y_ + 637); }

std::string int2::ToString() const { return isNull ? std::string(nullText) : Format("({0}, {1})", _x, y_); }

Node int2::ToNode() const { return isNull ? Node() : number_pair::ToNode(_x, y_); }

}  // namespace Ondrix::Utilities
