#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/core/extensions/collections.h"
#include "platform/system/random.h"

namespace MyUtils {

namespace MyEnumerableExtension {

using Ondrix::Extensions::ElementOf;

template <class Sequence, class Predicate>
bool Contains(Sequence&& source, Predicate predicate) {
  return std::ranges::any_of(source, predicate);
}

// Of equal keys the first is kept. Null elements do not count.
template <class Sequence, class Key>
ElementOf<Sequence> GetMax(Sequence&& source, Key key) {
  namespace Sequences = Ondrix::Extensions::ExtensionsIEnumerator;
  return Sequences::GetMax(Sequences::NotNull(source), key);
}

// In place. Neither shuffle draws from the source that decides the game.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    Ondrix::Extensions::ExtensionsIEnumerator::SwapInside(list, random::general().Range(0, count), count - 1);
  }
}

// A copy, ordered by a fresh identifier for each element. A vector takes this form through `std::as_const`.
template <class Sequence>
[[nodiscard]] std::vector<ElementOf<Sequence>> Shuffle(const Sequence& source) {
  std::vector<std::pair<random::Id, ElementOf<Sequence>>> drawn;
  for (const auto& element : source) drawn.emplace_back(random::NewId(), element);
  std::ranges::sort(drawn, {}, [](const auto& pair) { return pair.first; });
  return Ondrix::Extensions::ExtensionsIEnumerator::ToList(std::views::values(drawn));
}

// Fewer when the sequence is shorter.
template <class Sequence>
std::vector<ElementOf<Sequence>> PickRandom(const Sequence& source, int count) {
  auto picked = Shuffle(source);
  if (count < std::ssize(picked)) picked.erase(picked.begin() + std::max(count, 0), picked.end());
  return picked;
}

// Throws `std::out_of_range` when there is nothing to pick.
template <class Sequence>
ElementOf<Sequence> PickRandom(const Sequence& source) {
  if (std::ranges::empty(source)) throw std::out_of_range("The sequence has no elements");
  return PickRandom(source, 1).front();
}

}  // namespace MyEnumerableExtension

// `Get` and `Set` pass over a null key.
namespace DictionaryExtensions {

template <class Map>
typename Map::mapped_type Get(const Map& dictionary, const typename Map::key_type& key,
                              typename Map::mapped_type defaultValue = {}) {
  const auto found = Ondrix::Extensions::IsNull(key) ? dictionary.end() : dictionary.find(key);
  return found != dictionary.end() ? found->second : defaultValue;
}

template <class Map>
void Set(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
  if (!Ondrix::Extensions::IsNull(key)) dictionary.insert_or_assign(key, std::move(value));
}

// A missing value is added as its type's default, which for a pointer is null.
template <class Map>
typename Map::mapped_type& GetAndAdd(Map& dictionary, const typename Map::key_type& key) {
  return dictionary[key];
}

}  // namespace DictionaryExtensions
}  // namespace MyUtils
