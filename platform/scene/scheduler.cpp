/*
 * Keeps each started routine as a stack of nested routines and resumes only the top one. `Start`
 * and `Resume` both step through `Execute`; inside it `Advance` runs the stack until `BeginWait`
 * records when to ask again, and `IsWaitOver` answers at that moment. `End` marks a routine as
 * ended, but its entry stays in the shared `routines` list until the loop in `Resume` is over.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace platform {

struct RunningRoutine {
  // The started routine, then those it waits on.
  std::vector<Routine> stack;
  scheduler::Moment moment = scheduler::Moment::Frame;
  int yieldedInFrame = 0;
  // In game time or unscaled time, as the current wait demands; other waits do not touch it.
  double dueTime = 0;
  bool isExecuting = false;
  bool hasEnded = false;
};

namespace {

using scheduler::Moment;

// So that 30 frames of 1/60 s are half a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

std::vector<std::shared_ptr<RunningRoutine>> routines;

// The innermost frame goes first: it may refer to the locals of the others.
void End(RunningRoutine& routine) {
  routine.hasEnded = true;
  // A frame that is executing cannot be destroyed, so a routine that stops itself is only marked
  // here. `Execute` calls `End` again after the step.
  if (routine.isExecuting) return;
  // Moved out first, so that a destructor which stops this routine again finds an empty stack.
  std::vector<Routine> frames = std::move(routine.stack);
  while (!frames.empty()) frames.pop_back();
}

// An orphan ends with all that it waits on, and its parent goes on. Returns whether there was one.
bool DropOrphans(RunningRoutine& routine) {
  // With a stack of A, B, C and B orphaned, `kept` is 1: C and B go, A stays.
  const std::size_t kept = std::ranges::find_if(routine.stack, &Routine::isOrphaned) - routine.stack.begin();
  if (kept == routine.stack.size()) return false;
  while (routine.stack.size() > kept) routine.stack.pop_back();
  return true;
}

void BeginWait(RunningRoutine& routine, const Routine::Wait& wait) {
  routine.yieldedInFrame = time::frame();
  routine.moment = Moment::Frame;
  if (std::holds_alternative<WaitForEndOfFrame>(wait)) routine.moment = Moment::EndOfFrame;
  if (std::holds_alternative<WaitForFixedStep>(wait)) routine.moment = Moment::FixedStep;
  // `WaitForSeconds{0.5}` yielded at 2.0 is due at 2.5. Timed waits keep the moment `Frame`, so
  // they are checked once a frame.
  if (const auto* game = std::get_if<WaitForSeconds>(&wait)) routine.dueTime = time::now() + game->seconds;
  if (const auto* real = std::get_if<WaitForRealSeconds>(&wait)) routine.dueTime = time::unscaledNow() + real->seconds;
}

bool IsWaitOver(const RunningRoutine& routine) {
  const Routine::Wait& wait = routine.stack.back().wait();
  if (std::holds_alternative<WaitForSeconds>(wait)) return time::now() + kTimeTolerance >= routine.dueTime;
  if (std::holds_alternative<WaitForRealSeconds>(wait)) return time::unscaledNow() + kTimeTolerance >= routine.dueTime;
  if (const auto* condition = std::get_if<WaitWhile>(&wait)) return !condition->keepWaiting();
  return true;
}

// Runs until the routine has to wait, or ends.
void Advance(RunningRoutine& routine) {
  while (!routine.hasEnded && !routine.stack.empty()) {
    if (!routine.stack.back().Resume()) {
      routine.stack.pop_back();
      continue;
    }
    // The step may have stopped this routine or destroyed an object whose method is on the stack,
    // so both are checked before the wait is read.
    if (routine.hasEnded || DropOrphans(routine)) continue;
    Routine::Wait& wait = routine.stack.back().wait();
    if (auto* nested = std::get_if<Routine>(&wait)) {
      routine.stack.push_back(std::move(*nested));
    } else if (!std::holds_alternative<WaitWhile>(wait) || !IsWaitOver(routine)) {
      return BeginWait(routine, wait);
    }
  }
}

template <class Step>
void Execute(RunningRoutine& routine, Step step) {
  routine.isExecuting = true;
  const bool succeeded = log::Guard(step);
  routine.isExecuting = false;
  if (!succeeded || routine.hasEnded || routine.stack.empty()) End(routine);
}

}  // namespace

RoutineHandle::operator bool() const {
  const auto routine = routine_.lock();
  return routine && !routine->hasEnded;
}

void RoutineHandle::Stop() const {
  if (const auto routine = routine_.lock()) End(*routine);
}

namespace scheduler {

RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines) {
  const auto running = std::make_shared<RunningRoutine>();
  running->stack.push_back(std::move(routine));
  routines.push_back(running);

  // Ended handles are dropped at each start, which keeps the owner's list from growing without
  // end.
  std::erase_if(ownersRoutines, [](const RoutineHandle& handle) { return !handle; });
  ownersRoutines.emplace_back(running);

  Execute(*running, [&] { Advance(*running); });
  return RoutineHandle(running);
}

void Resume(Moment moment) {
  // The count is taken beforehand, so routines started during the loop are not visited in it.
  // Indexing is needed because such a start may reallocate the list.
  const std::size_t count = routines.size();
  for (std::size_t index = 0; index < count; ++index) {
    RunningRoutine& routine = *routines[index];
    if (routine.hasEnded || routine.moment != moment) continue;
    // A routine that yields in frame 7 is passed over for the rest of frame 7 and goes on in frame
    // 8 at the earliest.
    if (moment == Moment::Frame && routine.yieldedInFrame == time::frame()) continue;
    Execute(routine, [&] {
      if (DropOrphans(routine) || IsWaitOver(routine)) Advance(routine);
    });
  }
  std::erase_if(routines, [](const auto& routine) { return routine->hasEnded; });
}

void Shutdown() {
  // The list is emptied before the loop, so destructors that run in it cannot disturb the
  // iteration.
  for (const auto& routine : std::exchange(routines, {})) End(*routine);
}

}  // namespace scheduler
}  // namespace platform
