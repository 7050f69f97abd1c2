/*
 * Gives random numbers from four separate SplitMix64 generators, so drawing from one does not move
 * the others. `sources` builds them on first use from the system's entropy, and `Seed` replaces
 * them all; each takes its state from one seeding generator.
 */
#include "platform/system/random.h"

#include <fmt/core.h>

#include <atomic>
#include <random>

namespace platform::random {
namespace {

struct Sources {
  explicit Sources(Generator seeds)
      : global(seeds.NextBits()), general(seeds.NextBits()), cosmetic(seeds.NextBits()), ids(seeds.NextBits()) {}

  // Members are initialised in this order, so reordering them gives each another sequence for the
  // same seed.
  Generator global, general, cosmetic, ids;
};

std::uint64_t Entropy() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

Sources& sources() {
  static Sources sources{Generator(Entropy())};
  return sources;
}

}  // namespace

// SplitMix64. Its state only counts, so one atomic addition makes it safe to share.
std::uint64_t Generator::NextBits() {
  constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15;
  std::uint64_t bits = std::atomic_ref(state_).fetch_add(kStep, std::memory_order_relaxed) + kStep;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// The shift leaves 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
double Generator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

float Generator::Value() { return static_cast<float>(NextBits() >> 40) / 0xFFFFFF; }

float Generator::Range(float from, float to) { return static_cast<float>(Lerp<double>(from, to, Value())); }

int Generator::Range(int from, int to) {
  // In double, since the span of the full int range would overflow an int. From -2 to 3 with a
  // draw of 0.5, the span is 5 and the result -2 + 2 = 0.
  const double span = static_cast<double>(to) - from;
  return static_cast<int>(from + static_cast<std::int64_t>(NextDouble() * span));
}

Vector3 Generator::InsideSphere() {
  while (true) {
    const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Drops the corners of the cube, so the number of draws varies.
    if (glm::dot(point, point) <= 1) return point;
  }
}

// No coordinate is ever exactly 0, so there is always a direction.
Vector3 Generator::OnSphere() { return glm::normalize(InsideSphere()); }

Generator& global() { return sources().global; }
Generator& general() { return sources().general; }
Generator& cosmetic() { return sources().cosmetic; }

std::string Id::ToString() const { return fmt::format("{:016x}{:016x}", high, low); }

Id NewId() { return {sources().ids.NextBits(), sources().ids.NextBits()}; }

void Seed(std::uint64_t seed) { sources() = Sources(Generator(seed)); }

}  // namespace platform::random
