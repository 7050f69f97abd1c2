#pragma once

#include <cstdint>

namespace driver {

// How often this thread has called `operator new`. Linking this replaces the operator for the whole program.
std::int64_t allocationCount();

}  // namespace driver
