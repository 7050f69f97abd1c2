/*
 * Combines routines into one that runs them side by side or in sequence, and starts routines on a
 * given core or the global one.
 */
#include "framework/core/coroutines/coroutine_extensions.h"

#include "framework/core/coroutines/global_coroutine.h"

namespace Ondrix::Coroutines::CoroutineExtensions {
namespace {

bool ParallelPredicate(const CoroutineHandle& routine) { return routine->IsComplete(); }

}  // namespace

CoroutineHandle Run(Routine routine, CoroutineCore* core, CoroutineOptions options) {
  return core ? core->Run(std::move(routine), options) : GlobalCoroutine::Run(std::move(routine), options);
}

Routine Parallel(std::vector<Routine> routines) {
  std::vector<CoroutineHandle> running;
  running.reserve(routines.size());
  for (Routine& routine : routines) {
    running.push_back(std::make_shared<CoroutineCore::Routine>(std::move(routine), CoroutineOptions::Default));
  }
  while (!running.empty()) {
    // Complete routines are removed before stepping, so the whole ends two steps after its last
    // routine: one step clears the list, the next leaves the loop.
    std::erase_if(running, ParallelPredicate);
    for (const CoroutineHandle& routine : running) routine->Update();
    co_yield NextFrame();
  }
}

Routine ContinueWith(Routine routine, Routine next) {
  co_yield std::move(routine);
  co_yield std::move(next);
}

Routine ContinueWith(Routine routine, Callback<> callback) {
  co_yield std::move(routine);
  // Runs in the step in which the routine ends, even if it ended by failing.
  callback();
}

}  // namespace Ondrix::Coroutines::CoroutineExtensions
