/*
 * Checks what the player sees and hears in answer to input: buttons that squash and click, a
 * window that pops up, a lesson shown in three runs, and a coin that sounds as it lands. Sounds
 * arrive as entries of Events(), which empties the record as it reads it, so a test calls it once
 * beforehand to drop what is old. The lesson test runs the game as a child process to restart it;
 * the others look at scene objects in this one.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/ui/pages/cpanel.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/meta/windows/cur_mode_coin_collector.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "tests/play/game_play_test.h"

namespace test {
namespace {

using platform::Ref;
using platform::Transform;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

constexpr const char* kClick = "sound:Click";
constexpr const char* kLesson = "from behind";

class FeedbackTest : public GamePlayTest {
 protected:
  // The first active one of that name.
  static Ref<Transform> Part(const std::string& name) { return platform::scene::Find(name)->transform(); }

  static bool IsAtRest(const Transform& part) {
    const platform::Vector3 scale = part.localScale();
    return std::abs(scale.x - 1) < 1e-4f && std::abs(scale.y - 1) < 1e-4f;
  }

  bool IsLessonShown() {
    const std::vector<std::string> texts = Texts();
    return std::ranges::any_of(texts, [](const std::string& text) { return text.find(kLesson) != std::string::npos; });
  }

  // A run in which the first kill comes at once. Tells whether the lesson showed before it, and is gone after it.
  bool LessonOfARun() {
    StartRun();
    const bool shown = IsLessonShown();
    StrikeSafely();
    EXPECT_FALSE(IsLessonShown());
    StrikeUntilDead();
    FinishRun();
    return shown;
  }

  // The same, with a resurrection through the rewarded ad after the first kill: the lesson stays gone.
  bool LessonOfAResurrectedRun() {
    StartRun();
    const bool shown = IsLessonShown();
    StrikeSafely();
    RunOutOfTime();
    EXPECT_EQ(page(), "Resurrection");
    Tap("ResurrectionWindow.okBtn");
    EXPECT_TRUE(StepUntil([&] { return testing::Value(Pressables(), testing::Contains("AdClose")); }));
    Tap("#AdClose");
    EXPECT_TRUE(StepUntil([&] { return isPlaying(); }));
    EXPECT_EQ(page(), "Field");
    EXPECT_FALSE(IsLessonShown());
    StrikeUntilDead();
    FinishRun();
    return shown;
  }
};

// A press that is over at once still shows: the button goes wide and low, and springs back to rest.
TEST_F(FeedbackTest, PageButtonsSwitchesAndTheBackKeySquashWithOneClick) {
  LaunchToMenu();
  struct Press {
    const char* page;
    const char* button;
    const char* command;
    std::vector<std::string> heard;
  };
  const Press presses[] = {
      {"Menu", "OpenOptions", "tap #OpenOptions", {kClick}},
      // Muted first, so that only the second is heard.
      {"Options", "SoundSwitch", "tap #SoundSwitch", {}},
      {"Options", "SoundSwitch", "tap #SoundSwitch", {kClick}},
      {"Options", "VibrationSwitch", "tap #VibrationSwitch", {kClick}},
      {"Options", "Back", "key Escape", {kClick}},
  };
  for (const Press& press : presses) {
    AwaitPage(press.page);
    // Looked up before the press, since the Options page may already be on its way out when the
    // Back button's scale is read.
    const Ref<Transform> button = Part(press.button);
    Events();
    Do(press.command);
    Step(2);
    EXPECT_GT(button->localScale().x, 1.02f) << press.command;
    EXPECT_LT(button->localScale().y, 0.95f) << press.command;
    // The whole list is compared, so a second click or another event in these frames fails the
    // test too.
    EXPECT_EQ(Events(), press.heard) << press.command;
    StepSeconds(0.5f);
    EXPECT_TRUE(IsAtRest(*button)) << press.command;
  }
  AwaitPage("Menu");
}

TEST_F(FeedbackTest, AWindowPopsUpAndHoldsTheButtonsBackMeanwhile) {
  LaunchToMenu();
  Tap("#OpenOptions");
  const Ref<Transform> window = Part("Options")->Find("Fit/Window");
  const float first = window->localScale().x;
  Step(10);
  EXPECT_LT(first, 0.95f);
  EXPECT_GT(window->localScale().x, first);
  // The case this test needs: no panel animation is running, yet the previous page is still
  // protected. isBusy has to report the second on its own, or AwaitPage would return while the
  // buttons are still held back.
  ASSERT_FALSE(CPanel::IsAnyPlaying());
  ASSERT_TRUE(UIAssistant::ProtectPreviousPage);
  EXPECT_TRUE(isBusy());

  // This tap comes too early and must do nothing; the same tap works once AwaitPage has seen the
  // page come to rest.
  Tap("#Back");
  Step();
  EXPECT_EQ(page(), "Options");
  AwaitPage("Options");
  EXPECT_TRUE(IsAtRest(*window));
  Tap("#Back");
  AwaitPage("Menu");
}

TEST_F(FeedbackTest, TheLessonShowsInThreeRunsAndNotAfterARestart) {
  const auto restart = [&] {
    // A new process keeps nothing in memory from the last one, so the number of showings has to
    // come from the saved profile.
    LaunchChild({"--set", "firstScene=Game"});
    AwaitPage("Menu");
  };
  restart();
  EXPECT_TRUE(LessonOfARun());
  // It counts once, though the field shows again after the resurrection.
  EXPECT_TRUE(LessonOfAResurrectedRun());
  EXPECT_EQ(Do("profile")["value"]["myinventory"]["LessonShown"], "2");
  EXPECT_TRUE(LessonOfARun());
  // The fourth run: the three showings are used up. A run without the lesson does not add to the
  // count, which is still 3 after the restart.
  EXPECT_FALSE(LessonOfARun());
  // Ends the first process in the ordinary way before the second one opens the same profile.
  Quit();

  restart();
  EXPECT_FALSE(LessonOfARun());
  EXPECT_EQ(Do("profile")["value"]["myinventory"]["LessonShown"], "3");
}

TEST_F(FeedbackTest, ACoinTicksWhenItLandsOnTheRunsCounter) {
  LaunchToMenu();
  StartRun();
  Events();
  std::vector<std::string> heard;
  while (std::ranges::find(heard, "sound:Coins") == heard.end()) {
    // Bounds the loop, which would otherwise go on for as long as no coin turned up.
    ASSERT_LT(line(), 80) << "no coin on the way";
    StrikeSafely();
    std::ranges::copy(Events(), std::back_inserter(heard));
  }
  // StrikeSafely runs 13 frames after its tap, so the coin's flight has to outlast them for the
  // counter to stand at 0 here. After 1.1 seconds more it has landed.
  EXPECT_THAT(heard, Not(Contains(StartsWith("sound:CoinLanding"))));
  EXPECT_EQ(CurModeCoinCollector::Instance()->collectCount, 0);

  StepSeconds(1.1f);
  EXPECT_THAT(Events(), Contains(StartsWith("sound:CoinLanding")));
  EXPECT_GT(CurModeCoinCollector::Instance()->collectCount, 0);
}

}  // namespace
}  // namespace test
