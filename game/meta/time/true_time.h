#pragma once

#include <memory>
#include <optional>

#include "framework/core/scene_assistant.h"
#include "platform/system/date.h"

class ScheduledTask;

// The clock of timed rewards, in UTC. It reads the device's clock once and then counts frame time, so setting the
// device's clock while the game runs changes nothing. The time and the tasks outlive the scene.
class TrueTime : public SceneAssistant<TrueTime> {
 public:
  static void Describe(Type<TrueTime>& type);

  static bool IsKnown();
  // Both throw while the time is unknown.
  static DateTime Now();
  static DateTime NowLocal() { return Now() + timeZone(); }
  // Local time less UTC.
  static TimeSpan timeZone();

  // Starts the task as soon as the time is known, in place of any with the same `uniqueID`.
  static void Schedule(std::shared_ptr<ScheduledTask> task);
  // Takes effect at the next tick, so a task may call it for itself.
  static void Unschedule(const ScheduledTask& task);

  void Awake() override { StartRoutine(Rountine()); }
  void Update() override;

 protected:
  // The time source. One that has no time is asked again later.
  virtual std::optional<DateTime> GetTime() { return date::utcNow(); }

 private:
  Routine Rountine();
  void Tick();

  // The part of a millisecond that the clock has yet to count, or has counted too early.
  double carriedMilliseconds_ = 0;
};
