#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "framework/core/values/krandom.h"
#include "platform/system/random.h"

// Random picks from collections. An empty one draws nothing and gives a default value.
namespace Ondrix::Utilities::KRandomExtensions {

template <std::ranges::forward_range Items, class T = std::ranges::range_value_t<Items>>
T GetRandom(Items&& items, KRandom& random = KRandom::main(), KRandom::Key key = {}) {
  const int size = static_cast<int>(std::ranges::distance(items));
  if (size == 0) return T();
  return *std::ranges::next(std::ranges::begin(items), random.Range(0, size - 1, key));
}

// `count` different elements, in the collection's order; all of them when it has no more. Several are drawn from the
// platform's source, so a `KRandom` seed does not repeat them.
template <std::ranges::forward_range Items, class T = std::ranges::range_value_t<Items>>
std::vector<T> GetRandom(Items&& items, int count) {
  const int size = static_cast<int>(std::ranges::distance(items));
  if (count == 1 && size > 0) return std::vector<T>(1, GetRandom(items));

  std::vector<bool> isPicked(size, count >= size);
  for (int missing = count < size ? count : 0; missing > 0;) {
    const int index = platform::random::Range(0, size);
    if (!isPicked[index]) --missing;
    isPicked[index] = true;
  }

  std::vector<T> picked;
  for (int index = 0; auto&& item : items) {
    if (isPicked[index++]) picked.push_back(item);
  }
  return picked;
}

// Also removes the first element that equals the pick.
template <std::ranges::forward_range Items, class T = std::ranges::range_value_t<Items>>
T GrabRandom(Items& collection, KRandom& random = KRandom::main(), KRandom::Key key = {}) {
  T picked = GetRandom(collection, random, key);
  const auto place = std::find(collection.begin(), collection.end(), picked);
  if (place != collection.end()) collection.erase(place);
  return picked;
}

}  // namespace Ondrix::Utilities::KRandomExtensions
