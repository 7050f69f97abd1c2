/*
 * Builds inclusive number ranges by repeated addition, and forwards subclass lookups to the type
 * registry.
 */
#include "framework/core/extensions/other.h"

#include "framework/core/type_registry.h"

namespace Ondrix::Extensions {
namespace {

// `Counter` is wide enough to step past `end`.
template <class Counter, class Number>
std::vector<Number> CountUp(Number start, Number end, Number step) {
  std::vector<Number> values;
  for (Counter value = start; value <= end; value += step) {
    // Stops zero and negative steps, and float steps lost to rounding: 16777216 + 1 is still
    // 16777216 as a float. When `start` is above `end` the loop is never entered, so the step is
    // not checked.
    if (value + step <= value) throw std::invalid_argument("The step does not advance");
    values.push_back(static_cast<Number>(value));
  }
  return values;
}

}  // namespace

std::vector<float> Enumerator::For(float start, float end, float step) { return CountUp<float>(start, end, step); }

std::vector<int> Enumerator::For(int start, int end, int step) { return CountUp<std::int64_t>(start, end, step); }

std::vector<const TypeInfo*> ExtensionsOther::FindInheritorTypes(const std::type_info& base) {
  return Utilities::Utils::FindInheritorTypes(base, true);
}

}  // namespace Ondrix::Extensions
