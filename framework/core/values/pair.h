#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Ondrix::Utilities {

// Two values whose order does not matter.
template <class T = std::string>
struct Pair {
  Pair(T pa, T pb) : a(std::move(pa)), b(std::move(pb)) {}

  bool Contains(const T& value) const { return a == value || b == value; }
  // Gives `a` for a value that is neither.
  const T& GetAnother(const T& value) const { return value == a ? b : a; }

  bool Equals(const Pair& other) const { return (a == other.a && b == other.b) || (a == other.b && b == other.a); }
  bool operator==(const Pair& other) const { return Equals(other); }
  int GetHashCode() const { return static_cast<int>(std::hash<T>()(a) + std::hash<T>()(b)); }

  T a;
  T b;
};

Pair(const char*, const char*) -> Pair<std::string>;

}  // namespace Ondrix::Utilities
