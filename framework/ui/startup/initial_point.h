#pragma once

#include "framework/vocabulary.h"

namespace InitialPoint {

// Both are set by `Logic`, near the end of the launch.
inline bool isLaunched = false;
inline bool IsLevelsLoaded = false;

// A launch method.
Routine Logic();
// A mask reference.
inline bool IsLaunched() { return isLaunched; }

}  // namespace InitialPoint
