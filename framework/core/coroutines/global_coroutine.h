#pragma once

#include <functional>
#include <vector>

#include "framework/core/coroutines/coroutine_core.h"

namespace Ondrix::Coroutines {

// The core that takes one pass in every frame's update phase, from its first use on the main thread until the
// application quits. Other threads may only use `ExecuteInMainThread`.
class GlobalCoroutine {
 public:
  static GlobalCoroutine& Instance();

  static CoroutineHandle Run(Routine routine, CoroutineOptions options = CoroutineOptions::Default);
  static CoroutineHandle RunConsistently(std::vector<Routine> routines);
  static CoroutineHandle RunParallel(std::vector<Routine> routines);
  static void Stop(const CoroutineHandle& routine);

  // On the main thread this is a plain call. Another thread hands the action to the next pass, which drops its
  // failure. False when the application quit during the wait: the action will never run, and the caller gives up.
  static bool ExecuteInMainThread(std::function<void()> action, bool wait = true);
  // Only from another thread. Waits while the routine runs to its end in one pass; false as above.
  static bool ExecuteInMainThread(Routine routine, bool skipFrames);

  bool IsInitialized() const { return isInitialized_; }
  void Update() { core_.Update(); }

 private:
  GlobalCoroutine() = default;

  void JoinEngine();

  CoroutineCore core_;
  bool isInitialized_ = false;
};

}  // namespace Ondrix::Coroutines
