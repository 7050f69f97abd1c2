/*
 * Checks when the game asks for a rating, by launching it at chosen times and editing its
 * preferences file between launches. Each launch is a child process with a set clock, so days pass
 * at once. A first launch and `Quit` create the file; the tests then write a number of runs or a
 * preference into it and launch again to see whether the question comes.
 */
#include <fstream>
#include <regex>

#include "platform/system/date.h"
#include "platform/system/files.h"
#include "tests/play/game_play_test.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// 2024-03-10 at 14:30, and the midnights that begin the 13th.
constexpr std::int64_t kSunday = 1'710'081'000;
// 207,000 seconds after the Sunday, or 57.5 hours: 14:30 plus these is 72:00, the third midnight.
constexpr std::int64_t kWednesday = 1'710'288'000;

class RatePromptTest : public GamePlayTest {
 protected:
  void LaunchAt(std::int64_t unixSeconds) {
    LaunchChild({"--set", "firstScene=Game", "--now", std::to_string(unixSeconds)});
    AwaitPage("Menu");
  }

  // Between launches.
  Json Preferences() { return Json::parse(platform::files::Read(path())); }
  void SetPreferences(const Json& preferences) { std::ofstream(path()) << preferences.dump(); }
  void SetRuns(int count) {
    Json preferences = Preferences();
    // The profile is a text inside the JSON, with the runs as an attribute: playCount="0" becomes
    // playCount="19". It must have been saved once before.
    const std::string profile = preferences["currentUser"];
    preferences["currentUser"] =
        std::regex_replace(profile, std::regex("playCount=\"[0-9]+\""), "playCount=\"" + std::to_string(count) + "\"");
    SetPreferences(preferences);
  }

  void VisitOptions() {
    Tap("#OpenOptions");
    AwaitPage("Options");
    Tap("#Back");
    AwaitPage("Menu");
  }

  // Waits as long as the question would take to come.
  bool IsAsked() {
    const bool asked = StepUntilPage("Review", 120);
    // Without the question the menu must still be in front, so another page is not mistaken for
    // "not asked".
    if (!asked) EXPECT_EQ(page(), "Menu");
    return asked;
  }

  std::vector<std::string> Opened() {
    std::vector<std::string> events = Events();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("open:"); });
    return events;
  }

  static std::string path() { return TempDir() + "/data/preferences.json"; }
};

TEST_F(RatePromptTest, ComesAfterTheTwentiethRunAndAnAnswerOfLaterKeepsItAwayForThreeDays) {
  LaunchAt(kSunday);
  Quit();
  // One below the limit, so that the single run played below makes it 20.
  SetRuns(19);

  LaunchAt(kSunday);
  VisitOptions();
  EXPECT_FALSE(IsAsked()) << "after 19 runs";
  StartRun();
  StrikeUntilDead();
  FinishRun();
  ASSERT_TRUE(IsAsked());
  EXPECT_THAT(Texts(), Contains("Enjoying Zumbrel?"));
  Tap("ReviewWindow.laterbtn");
  AwaitPage("Menu");
  VisitOptions();
  EXPECT_FALSE(IsAsked()) << "twice in a scene";
  Quit();
  // Later is stored as the ticks of a midnight, written as text, and not as 72 hours from the
  // answer.
  EXPECT_EQ(Preferences()["rateit.next_time"], std::to_string(platform::DateTime::FromUnixSeconds(kWednesday).ticks));

  LaunchAt(kWednesday - 60);
  EXPECT_FALSE(IsAsked()) << "a minute before the third midnight";
  LaunchAt(kWednesday);
  ASSERT_TRUE(IsAsked());
  Events();
  Tap("ReviewWindow.okbtn");
  AwaitPage("Menu");
  EXPECT_THAT(Opened(), ElementsAre("open:https://www.example.com/zumbrel"));

  LaunchAt(kWednesday + 30 * 86'400);
  EXPECT_FALSE(IsAsked()) << "once rated";
  EXPECT_EQ(Preferences()["rateit.rated"], 1);
}

TEST_F(RatePromptTest, ThePreferenceRatedOrAnUnreadableDateKeepsItAwayForGood) {
  LaunchAt(kSunday);
  Quit();
  SetRuns(25);
  // Taken before the question was ever answered, so each case below differs from it by one
  // preference only.
  const Json usual = Preferences();
  LaunchAt(kSunday);
  EXPECT_TRUE(IsAsked()) << "with neither";

  for (const auto& [key, value] : {std::pair<std::string, Json>{"Rated", 1}, {"rateit.next_time", "soon"}}) {
    SCOPED_TRACE(key);
    // The file may be written only between launches, so the game ends first.
    Quit();
    Json preferences = usual;
    preferences[key] = value;
    SetPreferences(preferences);
    // A year on, when a delay of days would long be over.
    LaunchAt(kSunday + 365 * 86'400);
    EXPECT_FALSE(IsAsked());
  }
}

}  // namespace
}  // namespace test
