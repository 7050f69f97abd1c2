/*
 * Starts from the positions in order and, from the back, swaps each with an earlier one.
 */
#include "framework/core/extensions/collections.h"

#include "framework/core/values/krandom.h"
#include "platform/system/random.h"

namespace Ondrix::Extensions::ExtensionsIEnumerator::detail {

std::vector<std::size_t> RandomCycle(std::size_t count, Utilities::KRandom* random,
                                     std::optional<std::string_view> key) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  // The signed counter lets a count of 0 start at -1 and skip the loop. A single position also
  // stays as it is.
  for (int last = static_cast<int>(count) - 1; last > 0; --last) {
    const int earlier = random ? random->Range(0, last - 1, key) : platform::random::Range(0, last);
    SwapInside(order, earlier, last);
  }
  return order;
}

}  // namespace Ondrix::Extensions::ExtensionsIEnumerator::detail
