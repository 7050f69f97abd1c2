/*
 * Tests the game clock and what depends on it, scheduled tasks and notifications. Sixty frames
 * make a second, and the waits end shortly before and after something is due. A task may be
 * scheduled before a TrueTime exists, but its delay starts only with the clock.
 */
#include "game/meta/time/true_time.h"

#include "game/meta/time/notifications.h"
#include "game/meta/time/scheduled_task.h"
#include "platform/system/journal.h"
#include "platform/system/preferences.h"
#include "tests/game/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TrueTimeTest = test::GameTest;

// Rings once, a second after it starts. A broken one throws instead.
class Alarm : public ScheduledTask {
 public:
  int rings = 0;
  bool isBroken = false;

 private:
  std::optional<NextCall> OnStart(DateTime /*time*/) override { return NextCall({this, &Alarm::Ring}, 1.0f); }

  void Ring() {
    ++rings;
    // Throwing before the reset leaves the next call in place, so the task is tried again; a good
    // one clears it and is done.
    if (isBroken) throw std::runtime_error("broken");
    nextCall.reset();
  }
};

std::shared_ptr<Alarm> ScheduleAlarm(std::optional<std::string> id = {}) {
  const auto alarm = std::make_shared<Alarm>();
  alarm->uniqueID = std::move(id);
  TrueTime::Schedule(alarm);
  return alarm;
}

TEST_F(TrueTimeTest, KeepsPaceAtSixtyFramesASecond) {
  Spawn("TrueTime: {}");
  const DateTime start = TrueTime::Now();
  Step(3600);
  EXPECT_NEAR((TrueTime::Now() - start).totalSeconds(), 60, 0.002);
}

TEST_F(TrueTimeTest, ATaskWaitsForTheTimeRunsWhenDueAndLeaves) {
  const auto alarm = ScheduleAlarm();
  EXPECT_THROW(TrueTime::Now(), std::runtime_error);
  // These two seconds do not count towards the alarm's one: once the clock exists, it is silent at
  // 0.9 and has rung by 1.2.
  StepSeconds(2);

  Spawn("TrueTime: {}");
  StepSeconds(0.9f);
  EXPECT_EQ(alarm->rings, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(alarm->rings, 1);
  EXPECT_EQ(alarm.use_count(), 1);
}

TEST_F(TrueTimeTest, TasksAreReplacedWithdrawnAndRetried) {
  Spawn("TrueTime: {}");
  const auto broken = ScheduleAlarm();
  broken->isBroken = true;
  const auto replaced = ScheduleAlarm("daily");
  const auto successor = ScheduleAlarm("daily");
  const auto withdrawn = ScheduleAlarm();
  TrueTime::Unschedule(*withdrawn);
  TrueTime::Unschedule(*successor);
  TrueTime::Schedule(successor);

  StepSeconds(1.2f);
  // Due after 1 second, it is retried over the remaining 0.2, about twelve frames, and must not
  // hold up the other tasks.
  EXPECT_GT(broken->rings, 5);
  EXPECT_EQ(replaced->rings, 0);
  EXPECT_EQ(successor->rings, 1);
  EXPECT_EQ(withdrawn->rings, 0);
}

TEST_F(TrueTimeTest, NotificationsComeWhenDueUnlessReplacedOrSwitchedOff) {
  Spawn("{TrueTime: {}, Notifications: {}}");
  const TimeSpan second = TimeSpan::FromSeconds(1);
  Notifications::Notification("gift", second, "Replaced", "");
  // The same ID replaces the first notice, so nothing comes by 1.5 seconds and one comes by 2.5.
  // Without a title it goes out as Zumbrel. The notice already past is dropped.
  Notifications::ScheduleNotification("gift", TrueTime::NowLocal() + second + second, std::nullopt, "");
  Notifications::ScheduleNotificationUTC("past", TrueTime::Now() - second, "Past", "");
  StepSeconds(1.5f);
  EXPECT_THAT(journal::Take(), IsEmpty());
  StepSeconds(1);
  EXPECT_THAT(journal::Take(), ElementsAre("notify:Zumbrel"));

  Notifications::Notification("before", second, "Before", "");
  // True switches notifications off, both the one waiting and the one asked for later.
  Notifications::SetNotification(true);
  Notifications::Notification("after", second, "After", "");
  StepSeconds(2);
  EXPECT_THAT(journal::Take(), IsEmpty());
  EXPECT_EQ(preferences::GetInt("ProtectNotification"), 1);
}

}  // namespace
