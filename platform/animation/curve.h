#pragma once

#include <vector>

namespace platform {

class Node;

// A number that depends on a time. Content writes a number, `[[time, value], ...]`, or `{shape: Linear, keys: [...]}`.
class Curve {
 public:
  // A smooth curve never overshoots its keys, and is a straight line when it has two.
  enum class Shape { Smooth, Linear, Step };
  struct Key {
    float time = 0;
    float value = 0;
  };

  static Curve FromNode(const Node& node);
  Node ToNode() const;

  Curve() = default;
  explicit Curve(std::vector<Key> keys, Shape shape = Shape::Smooth);
  static Curve Constant(float value);

  // In order of time.
  const std::vector<Key>& keys() const { return keys_; }
  // Holds the first and the last value outside the keys; 0 without keys.
  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> keys_;
  Shape shape_ = Shape::Smooth;
};

}  // namespace platform
