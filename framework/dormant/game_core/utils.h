/*
 * Small helpers for this namespace: the eight directions with ready lists of them, a few extension
 * functions brought in under `Utils`, and templates that work on collections.
 */
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "framework/core/extensions/collections.h"
#include "framework/core/extensions/engine_objects.h"
#include "platform/system/random.h"

namespace Ondrix::GameCore {

// Counter-clockwise from +X.
enum class Side { Null = -1, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight };

namespace Utils {

// `Null` is left out, so an index equals the side's value and counts steps of 45 degrees: index 3
// is `TopLeft`, at 135 degrees.
inline constexpr std::array allSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                     Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
// Index i holds the side of value 2i, in steps of 90 degrees: index 1 is `Top`, whose value is 2.
inline constexpr std::array straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};

// Matches before every capital letter but a leading one.
inline constexpr std::string_view addSpacesRegex = "(?<=.)(?=[A-Z])";

using Extensions::ExtensionsEngine::AllChild;
using Extensions::ExtensionsEngine::AndAllChild;
using Extensions::ExtensionsIEnumerator::Count;
using Extensions::ExtensionsIEnumerator::ForEach;

// Draws from the engine's generator. An empty collection gives the type's default.
template <class Collection>
std::ranges::range_value_t<Collection> GetRandom(const Collection& collection) {
  // With no element to draw, the iterator below would be the end, which must not be dereferenced.
  if (std::ranges::empty(collection)) return {};
  return *std::next(std::begin(collection), random::Range(0, static_cast<int>(std::size(collection))));
}

// Stops at the first match, and gives false for an empty source.
template <class Sequence, class Condition>
bool Contains(Sequence&& source, Condition function) {
  return std::ranges::any_of(source, function);
}

inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

}  // namespace Utils
}  // namespace Ondrix::GameCore
