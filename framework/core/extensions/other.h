#pragma once

#include <typeinfo>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/system/date.h"

namespace Ondrix::Extensions {

namespace Enumerator {

// `end` is included. Throws `std::invalid_argument` for a step that would never get there.
std::vector<float> For(float start, float end, float step);
std::vector<int> For(int start, int end, int step);

}  // namespace Enumerator

namespace ExtensionsOther {

// In the order of the type table, abstract ones too, but never `base` itself.
std::vector<const TypeInfo*> FindInheritorTypes(const std::type_info& base);

constexpr bool InRange(int value, int min, int max) { return min <= value && value <= max; }
constexpr bool IsEven(int value) { return value % 2 == 0; }
// Positive for a local time in the past.
inline TimeSpan TimeSpanFromNow(DateTime moment) { return date::now() - moment; }

}  // namespace ExtensionsOther
}  // namespace Ondrix::Extensions
