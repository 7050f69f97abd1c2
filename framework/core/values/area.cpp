#include "framework/core/values/area.h"

#include <algorithm>

#include "platform/data/format.h"

namespace Ondrix::Utilities {

bool area::IsItInclude(const area& sub) const {
  return left() <= sub.left() && right() >= sub.right() && down() <= sub.down() && up() >= sub.up();
}

bool area::IsItIntersect(const area& sub) const {
  return std::max(left(), sub.left()) <= std::min(right(), sub.right()) &&
         std::max(down(), sub.down()) <= std::min(up(), sub.up());
}

std::vector<int2> area::GetPoints() const {
  std::vector<int2> points;
  for (int x = left(); x <= right(); ++x) {
    for (int y = down(); y <= up(); ++y) points.emplace_back(x, y);
  }
  return points;
}

bool area::Equals(const area& other) const {
  if (isNull || other.isNull) return isNull == other.isNull;
  return position == other.position && size == other.size;
}

int area::GetHashCode() const { return isNull ? 0 : int2(position.GetHashCode(), size.GetHashCode()).GetHashCode(); }

std::string area::ToString() const {
  return isNull ? std::string(nullText) : Format("position:{0} size:{1}", position, size);
}

}  // namespace Ondrix::Utilities
