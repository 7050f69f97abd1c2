/*
 * Gives ranges and dictionaries a set of small searches, copies, orderings and edits. Most
 * templates take whatever `ElementOf` can read, while the `Dictionary` concept picks the overloads
 * for maps. The searches for a smallest or largest key share two loops in `detail` and differ only
 * in the comparison they pass. Random orders come from `RandomCycle`, which gives positions only,
 * so the elements are moved here. Functions that return a list or a dictionary leave their source
 * alone, while those that take a plain reference, such as `Sort`, `Grab` and `Replace`, change it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/extensions/element_traits.h"
#include "platform/base/ordered_map.h"

namespace Ondrix::Utilities {
// The declaration is enough here, because this header only passes pointers to it on.
class KRandom;
}

// What is not found is the type's default: null, 0, false or empty.
namespace Ondrix::Extensions::ExtensionsIEnumerator {

namespace detail {

// The positions 0 to `count` - 1 as one random cycle.
std::vector<std::size_t> RandomCycle(std::size_t count, Utilities::KRandom* random,
                                     std::optional<std::string_view> key);

// Gathers in one pass each element whose key ties for best, in the order of the sequence. With
// `std::less` the keys 3, 1, 2, 1 first keep the 3, then replace it by the 1, skip the 2 and
// append the second 1.
template <class Sequence, class Key, class IsBetter>
std::vector<ElementOf<Sequence>> AllExtremes(Sequence&& sequence, Key key, IsBetter isBetter) {
  std::vector<ElementOf<Sequence>> best;
  // Only a placeholder until the first element sets it, but the key type needs a default
  // constructor for it.
  std::remove_cvref_t<std::invoke_result_t<Key&, const ElementOf<Sequence>&>> bestKey{};
  for (const auto& element : sequence) {
    auto elementKey = std::invoke(key, element);
    if (best.empty() || isBetter(elementKey, bestKey)) {
      best.assign(1, element);
      bestKey = std::move(elementKey);
    } else if (!isBetter(bestKey, elementKey)) {
      // Reached when neither key is better than the other, which is what counts as equal here.
      best.push_back(element);
    }
  }
  return best;
}

// Asks for each key once, which the standard search does not promise.
template <class Sequence, class Key, class IsBetter>
ElementOf<Sequence> FirstExtreme(Sequence&& sequence, Key key, IsBetter isBetter) {
  ElementOf<Sequence> best{};
  std::optional<std::remove_cvref_t<std::invoke_result_t<Key&, const ElementOf<Sequence>&>>> bestKey;
  for (const auto& element : sequence) {
    auto elementKey = std::invoke(key, element);
    // An equal key is not better, so the earlier element stays. The optional marks that no key has
    // been seen yet, so no key value has to be reserved for that.
    if (bestKey && !isBetter(elementKey, *bestKey)) continue;
    best = element;
    bestKey = std::move(elementKey);
  }
  return best;
}

}  // namespace detail

// Copies the elements, so the list stays valid when the sequence changes or goes away.
template <std::ranges::range Sequence>
std::vector<ElementOf<Sequence>> ToList(Sequence&& sequence) {
  std::vector<ElementOf<Sequence>> list;
  for (auto&& element : sequence) list.push_back(element);
  return list;
}

// For a callable without arguments: it is called once, and what it returns is copied into the
// list.
template <std::invocable Source>
auto ToList(Source source) {
  return ToList(source());
}

// Adds the key, or overwrites the value that it already has.
template <Dictionary Map>
void Set(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
  dictionary.insert_or_assign(key, std::move(value));
}

// Returns a copy and never adds the key, unlike `GetAndAdd`. A stored default value looks the same
// as a missing key.
template <Dictionary Map>
typename Map::mapped_type Get(const Map& dictionary, const typename Map::key_type& key) {
  const auto found = dictionary.find(key);
  return found != dictionary.end() ? found->second : typename Map::mapped_type();
}

// Walks the whole dictionary if need be. When several keys hold the value, the first in iteration
// order is given.
template <Dictionary Map>
typename Map::key_type GetKey(const Map& dictionary, const typename Map::mapped_type& value) {
  for (const auto& [key, stored] : dictionary) {
    if (stored == value) return key;
  }
  return {};
}

// A missing value is made; for a smart pointer, so is its target.
template <Dictionary Map>
typename Map::mapped_type& GetAndAdd(Map& dictionary, const typename Map::key_type& key) {
  using Value = typename Map::mapped_type;
  // Having an `element_type` is what marks a smart pointer. Only a missing key gets a new target;
  // a key that is present keeps its pointer, even a null one.
  if constexpr (requires { typename Value::element_type; }) {
    if (!dictionary.contains(key)) dictionary[key] = std::make_unique<typename Value::element_type>();
  }
  return dictionary[key];
}

// A key that the target already has takes the value from the source.
template <Dictionary Map, class Pairs>
void AddPairs(Map& target, Pairs&& source) {
  for (const auto& [key, value] : source) Set(target, key, value);
}

// Gives a new dictionary and leaves this one as it is.
template <Dictionary Map, class Condition>
[[nodiscard]] Map RemoveAll(const Map& dictionary, Condition condition) {
  Map kept;
  // The condition sees the whole pair, and the pairs for which it is true are left out.
  std::remove_copy_if(dictionary.begin(), dictionary.end(), std::inserter(kept, kept.end()), condition);
  return kept;
}

// Of pairs with one key, the last gives the value.
template <class Pairs>
auto ToDictionary(Pairs&& pairs) {
  using Pair = ElementOf<Pairs>;
  // The pairs of a map have a constant key, so the `const` is dropped to name the key type of the
  // new dictionary.
  OrderedMap<std::remove_const_t<typename Pair::first_type>, typename Pair::second_type> dictionary;
  AddPairs(dictionary, pairs);
  return dictionary;
}

// A random order in which no element keeps its place, so not a fair shuffle. Without a generator it draws from the
// engine's.
template <class Collection>
[[nodiscard]] std::vector<ElementOf<Collection>> Unsort(const Collection& collection,
                                                        Utilities::KRandom* random = nullptr,
                                                        std::optional<std::string_view> key = {}) {
  // The copy gives access by index, which the collection itself may lack.
  const auto elements = ToList(collection);
  std::vector<ElementOf<Collection>> moved;
  // Each index names the old place of the next element: the order 2, 0, 1 turns a, b, c into c, a,
  // b.
  for (const std::size_t index : detail::RandomCycle(elements.size(), random, key)) moved.push_back(elements[index]);
  return moved;
}

// Shuffles the pairs as a list and builds a new dictionary from them, so each key keeps its own
// value.
template <class Key, class Value>
[[nodiscard]] OrderedMap<Key, Value> Unsort(const OrderedMap<Key, Value>& dictionary,
                                            Utilities::KRandom* random = nullptr) {
  return ToDictionary(Unsort(ToList(dictionary), random));
}

// Only the first that is equal.
template <class List>
void Replace(List& list, const ElementOf<List>& old, ElementOf<List> replacement) {
  if (const auto found = std::ranges::find(list, old); found != list.end()) *found = std::move(replacement);
}

// Null elements and those of another type are left out. Elements held by `std::unique_ptr` come
// back as plain pointers, valid only while their owner keeps them.
template <class T, class Sequence>
std::vector<CastOf<T, Sequence>> CastIfPossible(Sequence&& sequence) {
  std::vector<CastOf<T, Sequence>> matches;
  for (const auto& element : sequence) {
    if (auto match = CastElement<T>(element)) matches.push_back(std::move(match));
  }
  return matches;
}

// Stops at the first element that points to a `T`.
template <class T, class Sequence>
CastOf<T, Sequence> CastOne(Sequence&& sequence) {
  for (const auto& element : sequence) {
    if (auto match = CastElement<T>(element)) return match;
  }
  return {};
}

template <class T, class Sequence>
CastOf<T, Sequence> GetElementOfType(Sequence&& sequence) {
  return CastOne<T>(sequence);
}

// A null element never counts, whatever its declared type.
template <class T, class Sequence>
bool ContainsType(Sequence&& sequence) {
  return static_cast<bool>(CastOne<T>(sequence));
}

template <class Sequence, class Adder>
ElementOf<Sequence> Sum(const Sequence& sequence, Adder adder) {
  if (std::ranges::empty(sequence)) return {};
  const auto first = std::begin(sequence);
  // Starts from the first element rather than from a default value, so `adder` needs no neutral
  // element. A single element is returned without a call of `adder`.
  return std::accumulate(std::next(first), std::end(sequence), *first, adder);
}

// A view that passes each element to `initializer` as it is read.
template <class Sequence, class Initializer>
auto Initialize(Sequence&& sequence, Initializer initializer) {
  using Read = std::ranges::range_reference_t<Sequence>;
  // Nothing runs until the view is read, and reading an element again runs `initializer` on it
  // again. Returning `Read` keeps a reference a reference, so changes reach the source's own
  // elements.
  return std::views::transform(std::forward<Sequence>(sequence), [initializer](Read element) -> Read {
    initializer(element);
    return element;
  });
}

template <class Collection, class Filter>
int Count(Collection&& collection, Filter filter) {
  return static_cast<int>(std::ranges::count_if(collection, filter));
}

// Of equal keys the first is kept.
template <class Sequence, class Key>
ElementOf<Sequence> GetMin(Sequence&& sequence, Key key) {
  return detail::FirstExtreme(sequence, key, std::less());
}

// Differs from `GetMin` only in the comparison, so here too the first of equal keys is kept.
template <class Sequence, class Key>
ElementOf<Sequence> GetMax(Sequence&& sequence, Key key) {
  return detail::FirstExtreme(sequence, key, std::greater());
}

// Without a key the elements themselves are compared.
template <class Sequence, class Key = std::identity>
std::vector<ElementOf<Sequence>> GetAllMin(Sequence&& sequence, Key key = {}) {
  return detail::AllExtremes(sequence, key, std::less());
}

template <class Sequence, class Key = std::identity>
std::vector<ElementOf<Sequence>> GetAllMax(Sequence&& sequence, Key key = {}) {
  return detail::AllExtremes(sequence, key, std::greater());
}

// Takes the first element that passes out of the collection.
template <class Collection, class Filter>
ElementOf<Collection> Grab(Collection& collection, Filter filter) {
  const auto found = std::ranges::find_if(collection, filter);
  if (found == collection.end()) return {};
  // The element has to be moved out before `erase` ends its life.
  ElementOf<Collection> element = std::move(*found);
  collection.erase(found);
  return element;
}

// Any element passes, so this takes the first one.
template <class Collection>
ElementOf<Collection> Grab(Collection& collection) {
  return Grab(collection, [](const auto&) { return true; });
}

// A view.
template <class Sequence>
auto NotNull(Sequence&& sequence) {
  // For a type that cannot be null, `IsNull` is false and every element passes.
  return std::views::filter(std::forward<Sequence>(sequence), [](const auto& element) { return !IsNull(element); });
}

template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
  std::ranges::for_each(sequence, std::move(action));
}

// Every element gets the first action before any gets the second.
template <class Sequence, class... Actions>
void ForEachConsistently(Sequence&& sequence, Actions... actions) {
  (ForEach(sequence, std::move(actions)), ...);
}

// Visits each pair once, earlier element first: a, b, c gives (a, b), (a, c), (b, c). The end is
// read once and iterators are held across the calls, so `action` must not add or remove elements.
template <class Collection, class Action>
void ForEachPair(Collection&& collection, Action action) {
  const auto end = std::end(collection);
  for (auto first = std::begin(collection); first != end; ++first) {
    for (auto second = std::next(first); second != end; ++second) action(*first, *second);
  }
}

template <class Collection>
  requires(!Dictionary<Collection>)
ElementOf<Collection> Get(const Collection& collection, int index) {
  // An index outside the collection gives the default instead of throwing, unlike `SwapInside`.
  if (index < 0 || index >= std::ssize(collection)) return {};
  return *std::next(std::begin(collection), index);
}

// Both throw `std::out_of_range`.
template <class T>
void SwapInside(std::vector<T>& list, int from, int to) {
  // A negative index becomes a huge unsigned one, so `at` rejects it as well.
  std::swap(list.at(static_cast<std::size_t>(from)), list.at(static_cast<std::size_t>(to)));
}

// Swaps in a copy and leaves the collection as it is.
template <class Collection>
[[nodiscard]] std::vector<ElementOf<Collection>> Swap(const Collection& collection, int from, int to) {
  auto list = ToList(collection);
  SwapInside(list, from, to);
  return list;
}

// Neither keeps the order of equal keys.
template <class List, class Key>
void Sort(List& list, Key key) {
  std::ranges::sort(list, std::less(), key);
}

template <class List, class Key>
void SortDescending(List& list, Key key) {
  std::ranges::sort(list, std::greater(), key);
}

// -1 when there is none.
template <class Array>
int IndexOf(const Array& array, const ElementOf<Array>& value) {
  const auto found = std::ranges::find(array, value);
  return found != std::end(array) ? static_cast<int>(std::distance(std::begin(array), found)) : -1;
}

}  // namespace Ondrix::Extensions::ExtensionsIEnumerator
