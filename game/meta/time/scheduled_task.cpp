#include "game/meta/time/scheduled_task.h"

#include "game/meta/time/true_time.h"

ScheduledTask::NextCall::NextCall(Callback<> due, TimeSpan span) : NextCall(std::move(due), TrueTime::Now() + span) {}

void ScheduledTask::Update(DateTime currentTime) {
  if (!nextCall) {
    TrueTime::Unschedule(*this);
    return;
  }
  if (nextCall->time > currentTime) return;

  // A copy, since the action replaces `nextCall`.
  const Callback<> action = nextCall->action;
  try {
    action();
  } catch (const std::exception&) {
    // It is tried again at every tick, which would flood the log.
  }
}
