#include "framework/core/values/krandom.h"

#include <limits>

#include "framework/core/extensions/strings.h"
#include "platform/data/utf8.h"
#include "platform/system/random.h"

namespace Ondrix {
namespace {

// A step is (x * a / b + c) % m. Stored generators and hashes rely on these.
constexpr std::int64_t m = 32768;
constexpr std::int64_t a = 1103515245;
constexpr std::int64_t b = 65536;
constexpr std::int64_t c = 12345;

std::int64_t WrappingProduct(std::int64_t left, std::int64_t right) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(left) * static_cast<std::uint64_t>(right));
}

std::int64_t Step(std::int64_t value) { return (WrappingProduct(value, a) / b + c) % m; }

int FreshSeed() {
  return platform::random::general().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

std::int64_t Extensions::ExtensionString::CheckSum(std::string_view text) {
  std::int64_t hash = c;
  for (const char16_t unit : utf8::ToUtf16(text)) hash = Step(hash * (unit == 0 ? -1 : unit));
  return hash;
}

namespace Utilities {

KRandom& KRandom::main() {
  static KRandom generator;
  return generator;
}

KRandom& KRandom::staticMain() {
  static KRandom generator(12);
  return generator;
}

KRandom::KRandom() : KRandom(FreshSeed()) {}

std::int64_t KRandom::Evaluate(std::int64_t current, Key key) {
  if (key) return Step(WrappingProduct(seed_, GetCode(*key)));
  last_ = Step(current);
  return last_;
}

float KRandom::Value(Key key) { return std::abs(static_cast<float>(Seed(key)) / m); }

float KRandom::Range(float min, float max, Key key) {
  // Kept apart from the sum, which some processors would otherwise fuse with it and round differently.
  const float offset = std::abs(max - min) * Value(key);
  return std::min(min, max) + offset;
}

int KRandom::Range(int min, int max, Key key) {
  const auto [low, high] = std::minmax(min, max);
  // Large bounds are not exact as floats, so the draw can land outside them.
  const double drawn = std::floor(Range(static_cast<float>(low), static_cast<float>(high) + 1, key));
  return static_cast<int>(std::clamp<double>(drawn, low, high));
}

}  // namespace Utilities
}  // namespace Ondrix
