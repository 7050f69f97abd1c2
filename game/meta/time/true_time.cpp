/*
 * Keeps a running clock and drives the scheduled tasks with it. `Rountine` asks `GetTime` until it
 * gets an answer, starts the tasks that waited for it, and then ticks once a frame: the clock
 * advances, unscheduled tasks leave, and the others are updated with the new time. The clock and
 * the task lists are variables of this file that the static calls share, while the routine that
 * moves them runs on the component.
 */
#include "game/meta/time/true_time.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/devtools/debug_panel.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/time/scheduled_task.h"
#include "platform/content/type.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"

namespace {

constexpr float kRetrySeconds = 20;

std::optional<DateTime> now;
TimeSpan utcOffset;
std::vector<std::shared_ptr<ScheduledTask>> tasks;
std::vector<std::shared_ptr<ScheduledTask>> tasksAwaitingTime;
std::vector<ObjectId> unscheduledTasks;

void StartTask(const std::shared_ptr<ScheduledTask>& task) {
  // A task without a `uniqueID` replaces nothing.
  if (task->uniqueID) std::erase_if(tasks, [&](const auto& other) { return other->uniqueID == task->uniqueID; });
  tasks.push_back(task);
  // The task is already listed here. If `Initialize` throws on a new task, it has no next call,
  // and its first `Update` unschedules it.
  task->Initialize(TrueTime::Now());
}

void RemoveUnscheduledTasks() {
  for (const ObjectId id : unscheduledTasks) {
    // There may be no match, for instance if a task with the same `uniqueID` has replaced this one
    // since.
    const auto task = std::ranges::find(tasks, id, &Object::id);
    if (task != tasks.end()) tasks.erase(task);
  }
  unscheduledTasks.clear();
}

}  // namespace

void TrueTime::Describe(Type<TrueTime>& type) {
  type.Base<Component>().State("IsKnown", [](TrueTime&) { return IsKnown(); }).State("Now", [](TrueTime&) {
    return now ? now->ticks : 0;
  });
}

bool TrueTime::IsKnown() { return now.has_value(); }

DateTime TrueTime::Now() {
  if (!now) throw std::runtime_error("Current time is unknow. NTP servers are not avaliable.");
  return *now;
}

TimeSpan TrueTime::timeZone() { return utcOffset; }

void TrueTime::Schedule(std::shared_ptr<ScheduledTask> task) {
  // The later wish holds.
  std::erase(unscheduledTasks, task->id());
  if (IsKnown()) {
    StartTask(task);
  } else {
    tasksAwaitingTime.push_back(std::move(task));
  }
}

// Only queues the id, because `ScheduledTask::Update` calls this while `Tick` is walking through
// `tasks`. A task unscheduled before the time is known is still started, and leaves at the first
// tick.
void TrueTime::Unschedule(const ScheduledTask& task) { unscheduledTasks.push_back(task.id()); }

void TrueTime::Update() {
  using Ondrix::DebugTools::DebugPanel;
  if (!application::isEditor() && !application::isDevelopment()) return;
  DebugPanel::Log("True Time", "System", IsKnown() ? Now().ToString() : "Is Unknown");
  DebugPanel::Log("True Time Local", "System", IsKnown() ? NowLocal().ToString() : "Is Unknown");
  DebugPanel::Log("Time Zone", "System", timeZone());
}

Routine TrueTime::Rountine() {
  utcOffset = date::utcOffset();
  std::optional<DateTime> delivered = GetTime();
  while (!delivered) {
    co_yield WaitForSeconds(kRetrySeconds);
    delivered = GetTime();
  }

  now = delivered;
  // `now` has to be set by this point, since `StartTask` reads it. The guard is around each task,
  // so that one failing start does not hold up the others.
  for (const auto& task : std::exchange(tasksAwaitingTime, {})) log::Guard([&] { StartTask(task); });
  ItemCounter::RefreshAll();

  while (true) {
    Tick();
    co_yield NextFrame();
  }
}

void TrueTime::Tick() {
  // Unscaled time keeps the clock going while game time is slowed or stopped. If a frame of 16.6
  // ms is counted as 17, then -0.4 is carried into the next frame, so rounding errors do not add
  // up.
  carriedMilliseconds_ += time::unscaledDelta() * 1000.0;
  const TimeSpan step = TimeSpan::FromMilliseconds(carriedMilliseconds_);
  carriedMilliseconds_ -= step.totalMilliseconds();
  now = Now() + step;

  RemoveUnscheduledTasks();
  // By index and with a share in the task, since an action may schedule another in its place.
  for (std::size_t index = 0; index < tasks.size(); ++index) {
    const std::shared_ptr<ScheduledTask> task = tasks[index];
    task->Update(Now());
  }
}
