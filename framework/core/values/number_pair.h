#pragma once

#include <string_view>
#include <utility>

#include "framework/vocabulary.h"

namespace platform {
class Node;
class Regex;
}  // namespace platform

// The text and content forms that `int2` and the ranges share. `T` is int or float.
namespace Ondrix::Utilities::number_pair {

// The two groups of the first match. Throws `FormatError` without one, and `std::overflow_error`.
template <class T>
std::pair<T, T> Parse(const Regex& parser, std::string_view raw, std::string_view typeName, std::string_view shape);

// A list of two numbers, or one number for both.
template <class T>
std::pair<T, T> FromNode(const Node& node);
template <class T>
Node ToNode(T first, T second);

}  // namespace Ondrix::Utilities::number_pair
