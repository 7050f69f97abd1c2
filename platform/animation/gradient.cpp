/*
 * Reads, writes and evaluates a colour over time by blending the two keys around it. Reading sorts
 * the keys, as the lookup in `Evaluate` requires. Writing gives each key as a pair, whatever form
 * was read.
 */
#include "platform/animation/gradient.h"

#include "platform/animation/key_span.h"
#include "platform/content/value_traits.h"

namespace platform {

Gradient Gradient::FromNode(const Node& node) {
  if (node.isScalar()) return Gradient(ReadAs<Color>(node));
  Gradient gradient;
  // Three colours are 1/2 apart, at 0, 0.5 and 1. The lower bound of 1 avoids a division by 0 for
  // a single colour.
  const float spacing = 1 / std::max(1.0f, static_cast<float>(node.items().size()) - 1);
  for (const Node& key : node.items()) {
    if (key.isList() && key.items().size() == 2) {
      gradient.keys_.push_back({key.items()[0].AsFloat(), ReadAs<Color>(key.items()[1])});
    } else {
      // Each item adds one key, so the number of keys so far is this item's index.
      gradient.keys_.push_back({spacing * static_cast<float>(gradient.keys_.size()), ReadAs<Color>(key)});
    }
  }
  SortByTime(gradient.keys_);
  return gradient;
}

Node Gradient::ToNode() const {
  Node list = Node::List();
  for (const Key& key : keys_) {
    Node pair = Node::List();
    pair.Append(Node::Number(key.time));
    pair.Append(detail::ShowPlain(key.color));
    list.Append(std::move(pair));
  }
  return list;
}

Color Gradient::Evaluate(float time) const {
  if (keys_.empty()) return kWhite;
  const KeySpan span = FindKeySpan(keys_, time);
  return Lerp(keys_[span.from].color, keys_[span.to].color, span.fraction);
}

}  // namespace platform
