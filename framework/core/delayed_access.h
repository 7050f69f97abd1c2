#pragma once

#include <functional>

#include "framework/vocabulary.h"
#include "platform/system/date.h"

namespace Ondrix::Utilities {

// A gate that grants access at most once per interval of wall-clock time.
class DelayedAccess {
 public:
  // The first grant comes at once, after one interval, or after a random part of one.
  enum class AccessMoment { Delayed, ThisMoment, Unsync };

  explicit DelayedAccess(float delay, AccessMoment moment = AccessMoment::Delayed);

  // The next interval counts from this grant, so a gate that is asked rarely never catches up.
  bool GetAccess();
  void ResetTimer();
  // Grants the next request.
  void Break() { nextTime_ = {}; }
  // Ends with a grant. The gate must outlive the routine.
  Routine Wait();

 private:
  DateTime nextTime_;
  TimeSpan timeSpan_;
};

// Waits until `predicate` has held, without a break, for more than `delay` seconds of game time.
WaitWhile WaitWithDelay(std::function<bool()> predicate, float delay);

}  // namespace Ondrix::Utilities
