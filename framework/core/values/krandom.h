#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include "framework/core/extensions/strings.h"
#include "framework/core/values/ranges.h"
#include "framework/vocabulary.h"

namespace Ondrix::Utilities {

// A generator whose sequence can be stored and repeated. A draw without a key advances the state; one with a key
// depends on the seed and the key alone. For one thread at a time.
class KRandom {
 public:
  using Key = std::optional<std::string_view>;

  template <class T>
  struct Event {
    T info;
    float probability = 0;
  };

  struct Case {
    Case(std::initializer_list<Event<Callback<>>> events = {}) : events(events) {}

    std::vector<Event<Callback<>>> events;
  };

  // Serves every pick that is given no generator.
  static KRandom& main();
  // Starts the same in every run.
  static KRandom& staticMain();

  static std::int64_t GetCode(std::string_view key) { return Extensions::ExtensionString::CheckSum(key); }

  KRandom();
  explicit KRandom(std::int64_t seed) : KRandom(seed, seed) {}
  KRandom(std::int64_t seed, std::int64_t last) : seed_(seed), last_(last) {}

  std::int64_t seed() const { return seed_; }
  std::int64_t last() const { return last_; }
  void set_last(std::int64_t last) { last_ = last; }

  // One step, from -32767 to 32767. With a key, `current` is not used.
  std::int64_t Evaluate(std::int64_t current, Key key = {});
  std::int64_t Seed(Key key = {}) { return Evaluate(last_, key); }
  KRandom NewRandom(Key key = {}) { return KRandom(Seed(key)); }

  // In [0, 1).
  float Value(Key key = {});
  bool Chance(float probability, Key key = {}) { return Value(key) < probability; }
  int Sign(Key key = {}) { return Value(key) > 0.5f ? 1 : -1; }

  // The bounds may stand in either order. The larger one is left out for floats, and included for integers.
  float Range(float min, float max, Key key = {});
  int Range(int min, int max, Key key = {});
  float Range(FloatRange range, Key key = {}) { return Range(range.min, range.max, key); }
  int Range(IntRange range, Key key = {}) { return Range(range.min, range.max, key); }

  // With nothing to choose from, the picks draw nothing and give a default value.
  template <class T>
  T ValueRange(Key key, std::initializer_list<T> values) {
    return std::empty(values) ? T() : values.begin()[Range(0, static_cast<int>(values.size()) - 1, key)];
  }

  // A single event needs no draw.
  template <class T>
  T ValueByProbability(const std::vector<Event<T>>& values, Key key = {}) {
    if (values.size() < 2) return values.empty() ? T() : values.front().info;
    const auto picked =
        FindByWeight(values, &Event<T>::probability, TotalWeight(values, &Event<T>::probability) * Value(key));
    return picked == values.end() ? T() : picked->info;
  }

  template <std::ranges::forward_range Items, class GetWeight, class T = std::ranges::range_value_t<Items>>
  T ValueByWeight(const Items& collection, GetWeight getWeight, Key key = {}) {
    if (std::ranges::empty(collection)) return T();
    const auto picked = FindByWeight(collection, getWeight, Range(0.0f, TotalWeight(collection, getWeight), key));
    return picked == std::ranges::end(collection) ? T() : *picked;
  }

  void InvokeCase(const Case& outcome, Key key = {}) { ValueByProbability(outcome.events, key)(); }

  bool operator==(const KRandom&) const = default;

 private:
  static float TotalWeight(const auto& items, auto getWeight) {
    float total = 0;
    for (const auto& item : items) total += std::invoke(getWeight, item);
    return total;
  }

  static auto FindByWeight(const auto& items, auto getWeight, float target) {
    return std::ranges::find_if(items, [&](const auto& item) { return (target -= std::invoke(getWeight, item)) <= 0; });
  }

  std::int64_t seed_;
  std::int64_t last_;
};

}  // namespace Ondrix::Utilities
