#pragma once

#include <functional>
#include <vector>

#include "framework/vocabulary.h"

namespace Ondrix::Utilities::Utils {

void SetMainThread();
// Every thread counts as the main one until that is recorded.
bool IsMainThread();

// Runs the action on the thread pool and ends when it has finished. A failure is written to the framework's log.
Routine ExecuteAsync(std::function<void()> action);
// The same for several actions, side by side.
Routine ExecuteAsync(std::vector<std::function<void()>> actions);

inline void DebugRun(const std::function<void()>& action) { action(); }

}  // namespace Ondrix::Utilities::Utils
