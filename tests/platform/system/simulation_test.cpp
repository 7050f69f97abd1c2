/*
 * Exercises the simulated surroundings of the game: a clock moved by frames, a journal in place of
 * outside effects, faults armed by name, replies delivered on later frames, and seeded random
 * numbers. The fixture tests drive the engine frame by frame and then look at what was recorded,
 * while the date and random tests need no engine.
 */
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <set>

#include "platform/scene/time.h"
#include "platform/system/android.h"
#include "platform/system/application.h"
#include "platform/system/date.h"
#include "platform/system/faults.h"
#include "platform/system/journal.h"
#include "platform/system/random.h"
#include "platform/system/replies.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Simulation = test::EngineTest;

TEST_F(Simulation, OnlyFramesAdvanceTheClockWhateverTheTimeScale) {
  const DateTime start = date::utcNow();
  EXPECT_EQ(start.ToString(), "01/15/2027 08:00:00");
  time::set_scale(0);
  engine->RunFrame(86'400);
  engine->RunFrame(1.5f);
  EXPECT_EQ(date::now().ToString("yyyy-MM-dd HH:mm:ss.fff"), "2027-01-16 08:00:01.500");
  // Today is midnight of the 16th and the start was 08:00 on the 15th, which leaves 16 hours.
  EXPECT_EQ((date::today() - start).totalSeconds(), 16 * 3600);
  EXPECT_EQ(date::secondsSinceStartup(), 86'401.5);
}

TEST_F(Simulation, WhatWouldLeaveTheGameIsOnlyRecorded) {
  application::OpenUrl("https://example.com/a b;c");
  application::OpenUrl("");
  android::PlayerClass().currentActivity().GetSystemService("vibrator").Vibrate(200);
  EXPECT_THAT(journal::Take(), ElementsAre("open:https://example.com/a b;c", "vibrate:200"));
  // Taking the journal also empties it, so a second take finds nothing.
  EXPECT_THAT(journal::Take(), IsEmpty());
}

TEST_F(Simulation, AnArmedOperationFailsOnce) {
  EXPECT_FALSE(faults::Arm("ads"));
  ASSERT_TRUE(faults::Arm("ads.load"));
  EXPECT_FALSE(faults::Consume("ads.show"));
  EXPECT_TRUE(faults::Consume("ads.load"));
  EXPECT_FALSE(faults::Consume("ads.load"));
}

TEST_F(Simulation, RepliesComeOnALaterFrameToOwnersThatStillLive) {
  Object owner;
  auto doomed = std::make_unique<Object>();
  std::vector<int> calls;
  const auto note = [&](int number) { calls.push_back(number); };
  replies::Post(&owner, [&] {
    note(1);
    // A reply posted from within a reply waits for the next frame, which is why 4 arrives one step
    // after 1 and 3.
    replies::Post(Callback<int>(&owner, note), 4);
    throw std::runtime_error("broken");
  });
  replies::Post(Callback<int>(doomed.get(), note), 2);
  replies::Post(Callback<int>(&owner, note), 3);
  // The owner dies before the frame that would deliver 2, so that reply is dropped. The exception
  // from the first reply is logged and does not hold back 3.
  doomed.reset();
  EXPECT_THAT(calls, IsEmpty());

  ExpectLoggedErrors(1);
  Step();
  EXPECT_THAT(calls, ElementsAre(1, 3));
  Step();
  EXPECT_THAT(calls, ElementsAre(1, 3, 4));
}

TEST(Dates, CountTicksFromTheYearOne) {
  const DateTime epoch = DateTime::FromUnixSeconds(0);
  EXPECT_EQ(DateTime::ParseTicks("621355968000000000"), epoch);
  EXPECT_EQ(epoch.dayOfWeek(), 4);
  EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
  // The last text is the largest signed 64-bit number: it parses as a number but lies past the
  // last date.
  for (const char* text : {"", "-1", "12x", "9223372036854775807"}) EXPECT_FALSE(DateTime::ParseTicks(text)) << text;

  EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 60).totalMilliseconds(), 17);
  // 93,784 seconds are 86,400 + 2 * 3,600 + 3 * 60 + 4, hence one day and 02:03:04.
  EXPECT_EQ(TimeSpan::FromSeconds(-93'784).ToString(), "-1.02:03:04");
  EXPECT_THROW(TimeSpan::FromDays(1e30), std::out_of_range);
}

TEST(Dates, TheRealClockKnowsTheTimeZone) {
  // POSIX counts zones westward, so +03:30 means three and a half hours behind UTC. The C library
  // takes up the new value at tzset.
  setenv("TZ", "WEST+03:30", 1);
  tzset();
  EXPECT_EQ(date::utcOffset(), TimeSpan::FromHours(-3.5));
}

TEST(RandomSources, ASeedRepeatsTheGameWhateverTheEffectsDraw) {
  const auto play = [](std::uint64_t seed, int effects) {
    random::Seed(seed);
    // Cosmetic draws must come from a stream of their own, or five effects would shift the values
    // that the game draws next.
    for (int i = 0; i < effects; ++i) random::cosmetic().Value();
    return std::tuple(random::Value(), random::general().NextBits(), random::NewId());
  };
  EXPECT_EQ(play(7, 0), play(7, 5));
  EXPECT_NE(play(7, 0), play(8, 0));
}

TEST(RandomSources, RangesAreFilledAndNeverLeft) {
  random::Generator source(1);
  std::set<int> rising, falling;
  Vector3 sum;
  for (int i = 0; i < 2000; ++i) {
    rising.insert(source.Range(-1, 2));
    // The first bound is included and the second is not, even when they fall: 2 down to -1 yields
    // 2, 1 and 0.
    falling.insert(source.Range(2, -1));
    ASSERT_EQ(source.Range(5, 5), 5);
    // The width of this range does not fit in an int, so computing it in int would overflow.
    ASSERT_LT(source.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    ASSERT_NEAR(source.Range(2.0f, 3.0f), 2.5f, 0.5f);
    sum += source.OnSphere();
  }
  EXPECT_THAT(rising, ElementsAre(-1, 0, 1));
  EXPECT_THAT(falling, ElementsAre(0, 1, 2));
  // Evenly spread directions nearly cancel out; a bias to one side would leave a longer mean.
  EXPECT_LT(glm::length(sum) / 2000, 0.05f);
}

}  // namespace
}  // namespace platform
