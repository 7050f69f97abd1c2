#include "tests/play/game_play_test.h"

namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr int kCoin = 0, kNoAds = 100, kDiamond = 200;

class ConsolePlayTest : public test::GamePlayTest {
 protected:
  // Types the line into the console's field, which has the keyboard, and gives it time to run. Returns what it wrote.
  std::string Submit(const std::string& line, float seconds = 0.5f) {
    const std::size_t before = Output().size();
    Do("type " + line);
    PressKey("Return");
    StepSeconds(seconds);
    return Output().substr(before);
  }
  std::string Output() { return Get("KConsole.builder"); }

  // For a name that a tap cannot give, as one that ends in a blank.
  void ClickOn(const std::string& name) {
    const test::Json items = Do("ui")["items"];
    for (const test::Json& item : items) {
      if (item["name"] != name) continue;
      const test::Json& rect = item["rect"];
      Do("click " + std::to_string(rect[0].get<int>() + rect[2].get<int>() / 2) + " " +
         std::to_string(rect[1].get<int>() + rect[3].get<int>() / 2));
      return;
    }
    FAIL() << name << " is not on the screen";
  }
};

TEST_F(ConsolePlayTest, TheDevelopersButtonsAndConsoleWorkByTaps) {
  LaunchToMenu({"--dev"});
  // The advertising adds its buttons once its delay is over.
  StepSeconds(11);
  Tap("#DebugUnlock");
  Tap("#Delegates");
  const int coins = Count(kCoin);
  Tap("#Add Coins");
  EXPECT_EQ(Count(kCoin), coins + 500);
  Tap("#Add Some Stuff");
  EXPECT_EQ(Count(kDiamond), 1000);
  Tap("#isTestUndeath");
  EXPECT_EQ(Get("Project.isTestUndeath"), true);
  // The services' buttons go on below the panel's edge.
  Do("drag 270 150 270 750");
  StepSeconds(1);
  Tap("#No Ads [ItemID.noads] = 1");
  EXPECT_EQ(Count(kNoAds), 1);
  ClickOn("No Ads [ItemID.noads] = 0 ");
  EXPECT_EQ(Count(kNoAds), 0);
  Events();
  Tap("#Show Video Ads");
  EXPECT_THAT(Events(), Contains("ad:rewarded"));
  // The open panel stands in front of the ad.
  Tap("#DebugLock");
  StepSeconds(4);
  Tap("#AdClose");

  Tap("#DebugUnlock");
  Do("drag 270 750 270 150");
  StepSeconds(1);
  Tap("#KConsole");
  EXPECT_EQ(Get("DebugPanel.locked"), true);
  Tap("#ConsoleInput");
  EXPECT_THAT(Submit("help"), HasSubstr("\nserializator test - test method\nset resolution default"));
  EXPECT_THAT(Submit("scene list"), HasSubstr("\n1. Project\n"));
  EXPECT_THAT(Submit("scene select Project"), HasSubstr("Project is selected"));
  EXPECT_THAT(Submit("scene details"), HasSubstr("\n   isTestUndeath: true\n"));
  EXPECT_THAT(Submit("set framerate 30"), HasSubstr("Frame rate is set to 30"));
  EXPECT_THAT(Submit("serializator test"), EndsWith("\n<color=#00FF00FF><b>Success!</b></color>\n"));
  EXPECT_THAT(Texts(), Contains(EndsWith("<b>Success!</b></color>")));

  Submit("hide");
  EXPECT_THAT(Pressables(), Not(Contains("ConsoleInput")));
}

TEST_F(ConsolePlayTest, TheProfilerAndTheRunsDeveloperButtonsWorkByTaps) {
  // Through the title, whose scene holds the profiler.
  Launch({"--dev"});
  Tap("MyTermsOfUse.confirmBtn");
  AwaitPage("Menu");
  // Its first report comes once it has timed a whole second.
  StepSeconds(1.5f);
  Tap("#DebugUnlock");
  Tap("#Profiler");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Frame Time: 16.67ms.", "FPS: 60"}));

  Tap("#Delegates");
  Do("drag 270 150 270 750");
  StepSeconds(1);
  Tap("#TestLoad ZigZag");
  StepSeconds(1);
  EXPECT_EQ(Get("LevelAssistant.curMode"), "ZigZag");
  EXPECT_EQ(Get("LevelAssistant.spawnedLevel"), "ZigZag");

  const int plays = Do("profile")["value"]["playCount"];
  Tap("#TestStartSession");
  AwaitPage("Field");
  EXPECT_TRUE(isPlaying());
  EXPECT_EQ(Do("profile")["value"]["playCount"], plays);

  const int start = line();
  Tap("#AutoPlayNStop");
  StepSeconds(4);
  EXPECT_GE(line(), start + 3);
  Tap("#AutoPlayNStop");
  const int stopped = line();
  StepSeconds(2);
  EXPECT_EQ(line(), stopped);
  EXPECT_TRUE(isPlaying());
}

TEST_F(ConsolePlayTest, NoneOfItCanBeReachedWithoutTheOption) {
  LaunchToMenu();
  EXPECT_THAT(Pressables(), Not(Contains("DebugUnlock")));
  EXPECT_FALSE(Try("tap #KConsole")["ok"]);
  EXPECT_FALSE(Try("get KConsole.builder")["ok"]);
  EXPECT_FALSE(Try("get DebugPanel.locked")["ok"]);
}

}  // namespace
