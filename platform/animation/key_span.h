#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

// Where a time lies among keys: `fraction` of the way from one to the next. Outside the keys both are the nearest.
struct KeySpan {
  std::size_t from = 0, to = 0;
  float fraction = 0;
};

// `keys` are sorted by their `time`, and there is at least one.
template <class Key>
KeySpan FindKeySpan(const std::vector<Key>& keys, float time) {
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
  if (next == 0) return {};
  if (next == keys.size()) return {next - 1, next - 1};
  return {next - 1, next, (time - keys[next - 1].time) / (keys[next].time - keys[next - 1].time)};
}

// Keys of the same time keep their order.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
  for (auto key = keys.begin(); key != keys.end(); ++key) {
    std::rotate(std::ranges::upper_bound(keys.begin(), key, key->time, {}, &Key::time), key, key + 1);
  }
}

}  // namespace platform
