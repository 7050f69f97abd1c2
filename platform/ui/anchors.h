#pragma once

#include "platform/base/math.h"

namespace platform {

class Node;

// A place in a rectangle, or a span of it, in fractions from the bottom left. Content writes a name such as
// "top-left", "bottom-stretch" or "fill".
struct Anchors {
  static Anchors FromNode(const Node& node);
  // Null for anchors that have no name.
  Node ToNode() const;

  Vector2 middle() const { return (min + max) / 2.0f; }
  bool operator==(const Anchors&) const = default;

  Vector2 min{0.5f};
  Vector2 max{0.5f};
};

}  // namespace platform
