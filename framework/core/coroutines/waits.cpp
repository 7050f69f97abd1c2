/*
 * Makes routines that wait for game time or for a number of steps.
 */
#include "framework/core/coroutines/waits.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace Ondrix::Coroutines {
namespace {

Routine WaitUntil(double end) {
  while (time::now() < end) co_yield NextFrame();
}

}  // namespace

// The end is computed here, not in the coroutine, whose body may start later.
Routine Wait(float seconds) { return WaitUntil(time::now() + seconds); }

Routine WaitRel(float seconds) {
  for (float left = std::max(seconds, 0.0f) - time::delta(); left >= 0; left -= time::delta()) co_yield NextFrame();
}

Routine SkipFrames(int count) {
  // A count of 3 yields twice and ends in the third step.
  for (; count > 1; --count) co_yield NextFrame();
}

}  // namespace Ondrix::Coroutines
