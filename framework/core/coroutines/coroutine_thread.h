#pragma once

#include <deque>
#include <string>

#include "framework/core/coroutines/coroutine_core.h"

namespace Ondrix::Coroutines {

// Runs queued routines one at a time, wherever its owner advances it.
class CoroutineThread {
 public:
  explicit CoroutineThread(std::string name = "Untitled") : name(std::move(name)) {}

  std::string name;

  // With `Immediate` the first step is taken now, whatever else is running.
  void AddInQueue(Routine routine, CoroutineOptions options = CoroutineOptions::Run);
  // The running one is not counted.
  int Count() const { return static_cast<int>(queue_.size()); }

  // One step of the running routine, or of the next in the queue. Always true: a thread never ends.
  bool MoveNext();
  // Advances once a frame, for ever. The thread must outlive the routine.
  Routine AsRoutine();

 private:
  std::deque<CoroutineHandle> queue_;
  CoroutineHandle current_;
};

}  // namespace Ondrix::Coroutines
