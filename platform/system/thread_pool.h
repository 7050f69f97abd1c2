#pragma once

#include <functional>

#include "platform/base/function_ref.h"

// Work beside the main thread.
namespace platform::thread_pool {

// Starts `work` at once, side by side with any other. What it throws is logged.
void Run(std::function<void()> work);

void Sleep(int milliseconds);

// Blocks until `condition` holds, asking it on the calling thread every `pollMs`. False when the pool is shutting
// down: the caller gives up and returns.
//
// A worker that waits for the main thread must wait here. In a simulated engine it then goes on between two frames
// and never during one, so that every run is the same.
[[nodiscard]] bool WaitUntil(FunctionRef<bool()> condition, int pollMs);

// Whether any work has not finished.
bool isBusy();
bool isShuttingDown();

// For the engine. Returns once every worker has finished or waits for a condition that is false now.
void Settle();
// Releases the workers that wait, and joins them all.
void Shutdown();

}  // namespace platform::thread_pool
