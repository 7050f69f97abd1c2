/*
 * Keeps a moment of wall-clock time before which requests are refused, and each grant moves that
 * moment one interval past now.
 */
#include "framework/core/delayed_access.h"

#include <cmath>
#include <optional>

#include "framework/core/values/krandom.h"
#include "platform/scene/time.h"

namespace Ondrix::Utilities {

DelayedAccess::DelayedAccess(float delay, AccessMoment moment)
    : timeSpan_(TimeSpan::FromMilliseconds(std::nearbyint(delay * 1000))) {
  // Without this the moment stays at its default, and the first request passes at once.
  if (moment == AccessMoment::ThisMoment) ResetTimer();
  if (moment == AccessMoment::Unsync) {
    nextTime_ = date::utcNow() + TimeSpan::FromMilliseconds(KRandom::main().Value() * delay * 1000);
  }
}

bool DelayedAccess::GetAccess() {
  if (date::utcNow() < nextTime_) return false;
  ResetTimer();
  return true;
}

void DelayedAccess::ResetTimer() { nextTime_ = date::utcNow() + timeSpan_; }

Routine DelayedAccess::Wait() {
  while (!GetAccess()) co_yield NextFrame();
}

WaitWhile WaitWithDelay(std::function<bool()> predicate, float delay) {
  return {[predicate = std::move(predicate), delay, lastTrue = std::optional<double>()]() mutable {
    if (!predicate()) {
      lastTrue.reset();
      return true;
    }
    if (!lastTrue) lastTrue = time::now();
    // True means keep waiting. With a delay of 2, a predicate first seen true at 10 ends the wait
    // at the first check after 12.
    return *lastTrue + delay >= time::now();
  }};
}

}  // namespace Ondrix::Utilities
