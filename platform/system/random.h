#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "platform/base/math.h"

// Every random source. The distributions are our own, so a seed gives the same run with any standard library.
namespace platform::random {

// Any thread may draw.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}

  std::uint64_t NextBits();
  // In [0, 1).
  double NextDouble();
  // In [0, 1], both ends included.
  float Value();
  // Both ends are included.
  float Range(float from, float to);
  // `to` is left out, unless it equals `from`.
  int Range(int from, int to);

  // Of radius 1, around the origin.
  Vector3 InsideSphere();
  Vector3 OnSphere();

 private:
  std::uint64_t state_;
};

// The source that decides the game.
Generator& global();
// For seeds and shuffles that leave the global sequence alone.
Generator& general();
// For particles and the like: whether they are drawn never changes the game.
Generator& cosmetic();

inline float Value() { return global().Value(); }
inline float Range(float from, float to) { return global().Range(from, to); }
inline int Range(int from, int to) { return global().Range(from, to); }
inline Vector3 InsideSphere() { return global().InsideSphere(); }
inline Vector3 OnSphere() { return global().OnSphere(); }

struct Id {
  std::uint64_t high = 0, low = 0;

  // 32 hexadecimal digits.
  std::string ToString() const;
  auto operator<=>(const Id&) const = default;
};

Id NewId();

// Restarts every source. Until then they run from the system's entropy.
void Seed(std::uint64_t seed);

}  // namespace platform::random
