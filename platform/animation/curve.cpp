/*
 * Reads, writes and evaluates a value given by keys over time. The constructor sorts the keys,
 * because `Evaluate` finds the two around a time by binary search. A smooth curve is the straight
 * line between those two plus a bend that depends on the slopes at both ends.
 */
#include "platform/animation/curve.h"

#include "platform/animation/key_span.h"
#include "platform/content/value_traits.h"

namespace platform {
namespace {

std::vector<Curve::Key> ReadKeys(const Node& list) {
  std::vector<Curve::Key> keys;
  for (const Node& key : list.items()) {
    if (!key.isList() || key.items().size() != 2) key.Fail("a curve's key is [time, value]");
    keys.push_back({key.items()[0].AsFloat(), key.items()[1].AsFloat()});
  }
  return keys;
}

float SlopeBetween(Curve::Key from, Curve::Key to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::FromNode(const Node& node) {
  if (node.isScalar()) return Constant(node.AsFloat());
  if (!node.isMap()) return Curve(ReadKeys(node));
  node.AllowKeys({"shape", "keys"});
  return Curve(ReadKeys(node["keys"]), ReadOr(node, "shape", Shape::Smooth));
}

Node Curve::ToNode() const {
  Node keys = Node::List();
  for (const Key& key : keys_) keys.Append(detail::ShowPlain(Vector2(key.time, key.value)));
  // `FromNode` takes a bare list as smooth, so only the other shapes need the map.
  if (shape_ == Shape::Smooth) return keys;
  Node map = Node::Map();
  map.Set("shape", Node::Text(EnumName(shape_)));
  map.Set("keys", std::move(keys));
  return map;
}

Curve::Curve(std::vector<Key> keys, Shape shape) : keys_(std::move(keys)), shape_(shape) { SortByTime(keys_); }

Curve Curve::Constant(float value) { return Curve(std::vector<Key>{{0, value}}); }

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto [from, to, t] = FindKeySpan(keys_, time);
  if (from == to || shape_ == Shape::Step) return keys_[from].value;

  const float straight = Lerp(keys_[from].value, keys_[to].value, t);
  if (shape_ == Shape::Linear) return straight;
  // A cubic that leaves and meets the keys with the slopes from `SlopeAt`. With keys (0, 0), (1,
  // 1) and (2, 1), at time 0.5 those slopes are 1 and 0, the bend is 0.5, and the result is 0.5 +
  // 0.5 * 0.25 = 0.625.
  const float slope = SlopeBetween(keys_[from], keys_[to]);
  const float bend = (1 - t) * (SlopeAt(from) - slope) - t * (SlopeAt(to) - slope);
  return straight + bend * t * (1 - t) * (keys_[to].time - keys_[from].time);
}

// The harmonic mean is small enough to keep the curve between its keys.
float Curve::SlopeAt(std::size_t index) const {
  // Needs two keys. `Evaluate` ensures that by returning early when both ends of the span are the
  // same key.
  if (index == 0) return SlopeBetween(keys_[0], keys_[1]);
  const float before = SlopeBetween(keys_[index - 1], keys_[index]);
  if (index + 1 == keys_.size()) return before;
  const float after = SlopeBetween(keys_[index], keys_[index + 1]);
  // Slopes of 1 and 3 give 1.5. At a peak, a dip or beside a flat stretch the slope is 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace platform
