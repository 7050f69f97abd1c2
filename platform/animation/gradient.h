#pragma once

#include <vector>

#include "platform/base/color.h"

namespace platform {

class Node;

// A colour that depends on a time from 0 to 1. Content writes a colour, a list of evenly spread colours, or
// `[[time, colour], ...]`.
class Gradient {
 public:
  static Gradient FromNode(const Node& node);
  Node ToNode() const;

  Gradient() = default;
  explicit Gradient(Color color) : keys_{{0, color}} {}
  Gradient(Color start, Color end) : keys_{{0, start}, {1, end}} {}

  // White without keys.
  Color Evaluate(float time) const;

 private:
  struct Key {
    float time = 0;
    Color color;
  };

  std::vector<Key> keys_;
};

}  // namespace platform
