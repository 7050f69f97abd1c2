#pragma once

#include <tsl/ordered_map.h>

namespace platform {

// Keeps the order of insertion. A value is changed through `map[key]` or `iterator.value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace platform
