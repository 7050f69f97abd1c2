/*
 * Steps coroutines and keeps the list of those that run. A pass first makes the queued calls, then
 * gives each routine one step, drops the complete ones and last applies the starts and stops
 * requested meanwhile. A `Routine` decides at each step whether its last wait still holds; a
 * routine that it yielded becomes a nested `Routine`, which is advanced in its place until it
 * ends. Nested routines with `SkipFrames` take many steps in a pass, limited by the shared
 * `Slices`.
 */
#include "framework/core/coroutines/coroutine_core.h"

#include <cstdint>
#include <utility>

#include "framework/core/coroutines/coroutine_extensions.h"
#include "framework/core/delayed_access.h"
#include "framework/core/extensions/routines.h"
#include "framework/core/kdebug.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"

namespace Ondrix::Coroutines {
namespace {

constexpr float kSliceSeconds = 0.05f;
// A simulated clock stands still during a frame, so there a slice is a number of steps.
constexpr int kSimulatedSliceSteps = 1000;
// So that 30 frames of 1/60 s are half a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

// The time slices that every routine with `SkipFrames` shares. They are numbered, because an ancestor must also stop
// when it was its descendant that found the gate open.
class Slices {
 public:
  std::uint64_t current() const { return current_; }

  // The caller passes the number it noted before stepping. If parent and child both noted 7 and
  // the child's check moves on to 8, the parent sees that 7 is over and stops as well.
  bool HasEnded(std::uint64_t slice) {
    if (slice != current_) return true;
    if (!skipFramesAccess_.GetAccess() && !(application::isSimulated() && ++steps_ >= kSimulatedSliceSteps)) {
      return false;
    }
    steps_ = 0;
    ++current_;
    return true;
  }

 private:
  Utilities::DelayedAccess skipFramesAccess_{kSliceSeconds};
  std::uint64_t current_ = 0;
  int steps_ = 0;
};

Slices& slices() {
  static Slices slices;
  return slices;
}

}  // namespace

CoroutineCore::Handle CoroutineCore::Run(platform::Routine routine, CoroutineOptions options) {
  // The constructor takes the first step of an `Immediate` routine, so that step happens here even
  // during a pass. Only joining the list has to wait, since `Update` is walking it.
  Handle handle = std::make_shared<Routine>(std::move(routine), options);
  if (isShutDown_) {
    handle->End();
  } else if (inUpdate_) {
    onUpdate_.emplace_back([this, handle] { routines_.push_back(handle); });
  } else {
    routines_.push_back(handle);
  }
  return handle;
}

void CoroutineCore::Stop(const Handle& routine) {
  if (!inUpdate_) return StopAll(routine);
  onUpdate_.emplace_back([this, routine] { StopAll(routine); });
}

// This only lets go of the core's handle. If another is held elsewhere, the routine keeps its
// frame and does not count as complete.
void CoroutineCore::StopAll(const Handle& routine) { std::erase(routines_, routine); }

CoroutineCore::Handle CoroutineCore::RunConsistently(std::vector<platform::Routine> routines) {
  return Run(CoroutineExtensions::CoroutineConsistently(std::move(routines)));
}

CoroutineCore::Handle CoroutineCore::RunParallel(std::vector<platform::Routine> routines) {
  return Run(CoroutineExtensions::Parallel(std::move(routines)));
}

void CoroutineCore::SingleCall(std::function<void()> callback) {
  // An empty function must not enter the queue: `DrainSingleCalls` would take it for the end and
  // leave the rest for later.
  if (!callback) return;
  const std::scoped_lock lock(singleCallMutex_);
  singleCallEvents_.push_back(std::move(callback));
}

void CoroutineCore::Update() {
  if (isShutDown_) return;
  // Runs before `inUpdate_` is set, so a routine started by a queued call joins the list directly
  // and is stepped in this same pass.
  DrainSingleCalls();

  inUpdate_ = true;
  for (const Handle& routine : routines_) routine->Update();
  std::erase_if(routines_, VacuumPredicate);
  // Each request is moved out, so that its handle is released before the entry is popped.
  // `inUpdate_` is still set: a start or stop made by a frame's destructor is appended and handled
  // by this loop.
  for (; !onUpdate_.empty(); onUpdate_.pop_front()) std::exchange(onUpdate_.front(), nullptr)();
  inUpdate_ = false;
}

void CoroutineCore::Shutdown() {
  isShutDown_ = true;
  // The list is emptied before the routines end, so a destructor that calls back finds no list
  // being walked. With the flag already set, whatever it starts is ended at once.
  for (const Handle& routine : std::exchange(routines_, {})) routine->End();
  while (TakeSingleCall()) {
  }
}

bool CoroutineCore::VacuumPredicate(const Handle& routine) { return routine->IsComplete(); }

void CoroutineCore::DrainSingleCalls() {
  while (const std::function<void()> callback = TakeSingleCall()) {
    try {
      callback();
    } catch (const std::exception&) {
      // A caller that cares about the failure catches it inside its callback.
    }
  }
}

// Null means that the queue is empty. The lock is released before the caller runs or destroys the
// function, which may therefore call `SingleCall` itself.
std::function<void()> CoroutineCore::TakeSingleCall() {
  const std::scoped_lock lock(singleCallMutex_);
  if (singleCallEvents_.empty()) return nullptr;
  std::function<void()> callback = std::move(singleCallEvents_.front());
  singleCallEvents_.pop_front();
  return callback;
}

CoroutineCore::Routine::Routine(platform::Routine logic, CoroutineOptions options)
    : logic_(std::move(logic)), options_(options) {
  if (Has(CoroutineOptions::Complete)) logic_ = Extensions::ExtensionsIEnumerator::Complete(std::move(logic_));
  if (Has(CoroutineOptions::Immediate)) Update();
}

// Exceptions stop at the level where they occur: the parent of a failed routine just sees it
// complete and goes on.
void CoroutineCore::Routine::Update() {
  if (isComplete_) return;
  try {
    if (Step()) return;
  } catch (const std::exception& error) {
    KDebug::LogException(error);
  }
  End();
}

bool CoroutineCore::Routine::MoveNext() {
  // Noted before the first step, because a descendant may end the slice during it.
  const std::uint64_t slice = slices().current();
  Update();
  if (Has(CoroutineOptions::SkipFrames)) {
    while (!slices().HasEnded(slice) && !isComplete_) Update();
  }
  return !isComplete_;
}

void CoroutineCore::Routine::Complete() {
  while (MoveNext()) SkipWait();
}

bool CoroutineCore::Routine::Step() {
  if (!logic_ || logic_.isOrphaned()) return false;
  // While a child runs, the parent's own wait is not looked at. When the child ends, the parent
  // resumes in the same step.
  if (instruction_ ? instruction_->MoveNext() : IsWaiting()) return true;
  instruction_.reset();

  // A condition that is already false costs no step.
  do {
    if (!logic_.Resume() || logic_.isOrphaned()) return false;
  } while (std::holds_alternative<WaitWhile>(logic_.wait()) && !IsWaiting());

  platform::Routine::Wait& wait = logic_.wait();
  // The due time is fixed once, on entering the wait: 0.5 s begun at time 10 is due at 10.5.
  if (const auto* game = std::get_if<WaitForSeconds>(&wait)) dueTime_ = time::now() + game->seconds;
  if (const auto* real = std::get_if<WaitForRealSeconds>(&wait)) dueTime_ = time::unscaledNow() + real->seconds;
  if (auto* child = std::get_if<platform::Routine>(&wait)) {
    // With `Immediate` among the options, the child takes its first step right here.
    instruction_ = std::make_unique<Routine>(std::move(*child), options_);
  }
  return true;
}

// False for a wait with neither time nor condition, such as `NextFrame`, which is why that lasts
// one step.
bool CoroutineCore::Routine::IsWaiting() const {
  const platform::Routine::Wait& wait = logic_.wait();
  if (std::holds_alternative<WaitForSeconds>(wait)) return time::now() + kTimeTolerance < dueTime_;
  if (std::holds_alternative<WaitForRealSeconds>(wait)) return time::unscaledNow() + kTimeTolerance < dueTime_;
  const auto* condition = std::get_if<WaitWhile>(&wait);
  return condition && condition->keepWaiting();
}

void CoroutineCore::Routine::SkipWait() {
  if (instruction_) {
    instruction_->SkipWait();
  } else if (logic_) {
    // Reaches the innermost routine and swaps its wait for one that is over by the next step, even
    // if a condition would still hold.
    logic_.wait() = NextFrame();
  }
}

// The frames go now, since a handle may be kept for much longer.
void CoroutineCore::Routine::End() {
  // Set first, so that a destructor that calls `Update` on this routine returns at once.
  isComplete_ = true;
  instruction_.reset();
  logic_ = {};
}

}  // namespace Ondrix::Coroutines
