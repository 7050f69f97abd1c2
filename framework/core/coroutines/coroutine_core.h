#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/vocabulary.h"

namespace Ondrix::Coroutines {

// A yielded routine runs with the options of its parent.
enum class CoroutineOptions {
  Run = 1,
  // The whole routine, with those it yields, runs in one step. Its waits are skipped.
  Complete = 2,
  // A yielded routine takes step after step until the frame's slice of 50 ms is used up.
  SkipFrames = 4,
  // The first step is taken at once.
  Immediate = 8,
  Default = Run | Immediate,
};

constexpr CoroutineOptions operator|(CoroutineOptions a, CoroutineOptions b) {
  return static_cast<CoroutineOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// Steps a list of routines once per pass, in the order they were started. Only `SingleCall` is for other threads.
class CoroutineCore {
 public:
  class Routine;
  using Handle = std::shared_ptr<Routine>;

  // During a pass, both take effect at its end.
  Handle Run(platform::Routine routine, CoroutineOptions options = CoroutineOptions::Default);
  void Stop(const Handle& routine);
  // Not for use during a pass.
  void StopAll(const Handle& routine);

  Handle RunConsistently(std::vector<platform::Routine> routines);
  Handle RunParallel(std::vector<platform::Routine> routines);

  // Calls it at the start of the next pass. Its failure is dropped.
  void SingleCall(std::function<void()> callback);

  // One pass.
  void Update();
  // Drops every routine and queued call, and keeps none from now on.
  void Shutdown();

 private:
  static bool VacuumPredicate(const Handle& routine);

  void DrainSingleCalls();
  std::function<void()> TakeSingleCall();

  std::vector<Handle> routines_;
  std::mutex singleCallMutex_;
  std::deque<std::function<void()>> singleCallEvents_;
  // The starts and stops requested during this pass.
  std::deque<std::function<void()>> onUpdate_;
  bool inUpdate_ = false;
  bool isShutDown_ = false;
};

// A running routine. Timed waits and conditions hold it as they hold a component's routine; any other wait lasts one
// step. A failure is logged and ends this routine alone, not the one that yielded it.
class CoroutineCore::Routine {
 public:
  Routine(platform::Routine logic, CoroutineOptions options);

  bool IsComplete() const { return isComplete_; }

  // One step.
  void Update();
  // One advance as another routine's child. False once it is complete.
  bool MoveNext();
  // Advances to the end. No time passes meanwhile, so waits are skipped.
  void Complete();

 private:
  friend class CoroutineCore;

  bool Has(CoroutineOptions option) const { return (options_ | option) == options_; }
  // False at the end.
  bool Step();
  bool IsWaiting() const;
  void SkipWait();
  void End();

  platform::Routine logic_;
  // After `logic_`, so that it goes first: it may refer to its parent's locals.
  std::unique_ptr<Routine> instruction_;
  CoroutineOptions options_;
  double dueTime_ = 0;
  bool isComplete_ = false;
};

// Null names no routine, and may be stopped.
using CoroutineHandle = CoroutineCore::Handle;

}  // namespace Ondrix::Coroutines
