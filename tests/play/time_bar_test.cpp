/*
 * Checks the time bar in real runs: when it begins to drain and how fast, when it warns, what a
 * kill that fills it earns, and that an empty one ends the run. Further tests check that clicks
 * and keys reach the two buttons and that the points of a combo stay clear of the status's numbers
 * at two screen sizes. Since the bar moves with time, KillWithBarAt sets it anew before each tap,
 * which lets a test choose the outcome of a kill whatever the pace. The first strike of a run
 * starts the drain, so tests of the drain strike once before they measure.
 */
#include <array>
#include <set>
#include <string>

#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/run/field_status_manager.h"
#include "platform/base/enums.h"
#include "platform/data/format.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "tests/play/game_play_test.h"

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// With no bonus from the outfit.
constexpr float kFirstDrain = 0.16f;

class TimeBarTest : public GamePlayTest {
 protected:
  // Stops at the menu, because some tests change settings before they start the run.
  void SetUp() override { LaunchToMenu(); }

  float bar() { return Get("FieldStatusManager.timeBar.value"); }
  void SetBar(float value) { Set("FieldStatusManager.timeBar.value", value); }
  int combo() { return Get("FieldStatusManager.comboCount"); }
  int score() { return Get("ScoreManager.TotalKill"); }
  bool isVignetteShown() { return scene::FindComponent<FieldStatusManager>()->warningImage->object().activeSelf(); }

  // Strikes until the target falls, each time with the bar at that value. Gives the points that it earned.
  int KillWithBarAt(float value) {
    const int scoreBefore = score();
    for (const int before = line(); line() == before && isPlaying();) {
      // Set inside the loop, as armour can need several taps and the bar moves between them.
      SetBar(value);
      Tap("#" + safeSide());
    }
    return score() - scoreBefore;
  }

  // Measures what was really lost, so the bar must hold more than a second's drain, or the result
  // stops at what was left.
  float DrainInASecond() {
    const float before = bar();
    StepSeconds(1);
    return before - bar();
  }
};

TEST_F(TimeBarTest, WaitsHalfFullWithALessonUntilTheFirstStrikeInEveryRun) {
  // The second round shows that the waiting bar and the lesson come back, not just appear once
  // after the launch.
  for (int run = 0; run < 2; ++run) {
    StartRun();
    EXPECT_EQ(DrainInASecond(), 0);
    EXPECT_EQ(bar(), 0.5f);
    // At 0.16 a second a full bar lasts 1 / 0.16 = 6.25 seconds, and a kill adds 0.15 of the bar,
    // as the rise from 0.5 to 0.65 below shows.
    EXPECT_THAT(Texts(), IsSupersetOf({"6.25", "15"}));
    EXPECT_THAT(Texts(), Contains(HasSubstr("from behind")));
    EXPECT_EQ(Get("FieldStatusManager.barImage.color"), Get("FieldStatusManager.normalColor"));

    KillWithBarAt(0.5f);
    EXPECT_NEAR(bar(), 0.65f, 0.01f);
    EXPECT_NEAR(DrainInASecond(), kFirstDrain, 0.005f);
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("from behind"))));
    FinishRun();
  }
}

TEST_F(TimeBarTest, DrainsByTheLevelsCurveUpToTheCap) {
  StartRun();
  PlayToLine(4);
  EXPECT_FLOAT_EQ(Get("FieldStatusManager.multiply"), LevelManager::current->CurDecTime() * kFirstDrain);
  // Far below the first drain of 0.16, so that the cap decides. A kill follows before the drain is
  // measured, so that the rate is one set under the new cap.
  Set("Project.HPMultiplyMax", 0.05f);
  KillWithBarAt(0.5f);
  EXPECT_NEAR(DrainInASecond(), 0.05f, 0.002f);
}

TEST_F(TimeBarTest, WarnsFromBelowThreeTenthsUntilHalfFull) {
  StartRun();
  StrikeSafely();
  // The order matters: the warning starts below 0.3 and stops only at half, so 0.49 warns because
  // it follows 0.29. The values keep a little away from the limits, since the bar goes on draining
  // during the step.
  for (const auto& [value, warns] : {std::pair{0.32f, false}, {0.29f, true}, {0.49f, true}, {0.52f, false}}) {
    SetBar(value);
    Step();
    EXPECT_EQ(isVignetteShown(), warns) << value;
    EXPECT_EQ(Get("FieldStatusManager.barImage.color"),
              Get(warns ? "FieldStatusManager.warningColor" : "FieldStatusManager.normalColor"));
  }
}

TEST_F(TimeBarTest, AnEmptyBarEndsTheRunThroughAShield) {
  StartRun();
  StrikeSafely();
  MyPlayer::Instance()->SetBoost(FieldBoosItem::BoostType::Shield);
  // At about 0.16 a second this lasts some 0.3 seconds, so the run ends soon, with the shield
  // still up.
  SetBar(0.05f);
  ASSERT_TRUE(StepUntil([&] { return !isPlaying(); }, 30));
  EXPECT_EQ(bar(), 0);
  EXPECT_FALSE(isVignetteShown());
}

TEST_F(TimeBarTest, KillsThatFillTheBarEarnAGrowingCombo) {
  Set("Project.DefaultCombo", 3);
  StartRun();
  // The combo grows by one with each kill until DefaultCombo stops it at 3. With the point for the
  // kill itself, the four kills earn 2, 3, 4 and 4, and the combo bar shows 1/3, 2/3, 1 and 1.
  for (const int expected : {1, 2, 3, 3}) {
    EXPECT_EQ(KillWithBarAt(0.9f), 1 + expected);
    EXPECT_THAT(Texts(), Contains("+" + std::to_string(expected)));
    EXPECT_FLOAT_EQ(Get("FieldStatusManager.comboBar.value"), expected / 3.0f);
  }
  EXPECT_EQ(Get("FieldStatusManager.barOutline.outlineSize"), 5);
  StepSeconds(0.2f);
  EXPECT_LT(Get("FieldStatusManager.barOutline.outlineSize"), 5);

  // From 0.4 a kill brings the bar only to about 0.55, so it earns no combo and ends the one that
  // was built up. From 0.9 the same gain passed the top.
  EXPECT_EQ(KillWithBarAt(0.4f), 1);
  EXPECT_EQ(combo(), 0);
  EXPECT_EQ(Get("FieldStatusManager.comboBar.value"), 0);
}

TEST_F(TimeBarTest, AResurrectionFillsTheBarWhichDrainsAgainFromTheNextStrike) {
  StepSeconds(11);  // until an ad has loaded
  StartRun();
  StrikeSafely();
  RunOutOfTime();
  Tap("ResurrectionWindow.okBtn");
  StepSeconds(4);
  Tap("#AdClose");
  ASSERT_TRUE(StepUntil([&] { return isPlaying(); }));
  // After a resurrection the bar waits full, just as it waits half full at the start of a run.
  EXPECT_EQ(DrainInASecond(), 0);
  EXPECT_EQ(bar(), 1);

  EXPECT_EQ(KillWithBarAt(1), 2) << "a kill and its combo, each counted once";
  EXPECT_NEAR(DrainInASecond(), kFirstDrain, 0.005f);
}

TEST_F(TimeBarTest, NoPressIsLostAnywhereInTheLowerScreenOrWhileTheOtherKeyIsHeld) {
  // The presses below pay no heed to the safe side, so without this a wrong one could end the run
  // before all are heard.
  Set("Project.isTestUndeath", true);
  StartRun();
  std::string heard;
  ButtonController::OnButtonClicked.Add(Callback<ButtonController::ButtonType>::Unowned(
      [&](auto type) { heard += type == ButtonController::ButtonType::Left ? 'L' : 'R'; }));

  for (const char* place : {"5 50", "535 50", "265 470", "275 470", "140 210", "400 120"})
    Do(std::string("click ") + place);
  for (const Key key : {Key::Left, Key::Right}) input::PressKey(key);
  // Left stays down, and no step comes between these calls, so each press has to be kept by
  // itself. Looking at the keys' state once a frame would miss the repeats.
  for (int repeat = 0; repeat < 2; ++repeat) {
    input::ReleaseKey(Key::Right);
    input::PressKey(Key::Right);
  }
  Step();
  // The six clicks fall left and right of the middle by turns and give LRLRLR. The first press of
  // each key adds LR, and the two repeats of Right add RR.
  EXPECT_EQ(heard, "LRLRLRLRRR");
}

// The keep button shows an up arrow, so Up presses it as Right does.
TEST_F(TimeBarTest, UpAndRightPressTheKeepButtonAndLeftTheSwitch) {
  PressKey("Left");
  ASSERT_EQ(Get("LevelAssistant.curMode"), "DungeonB");
  const auto& modes = LevelAssistant::Instance()->lModeInfo;
  const auto& price = *std::ranges::find(modes, LevelType::DungeonB, &LevelAssistant::ModeInfo::levelType);
  // Gives just the price, in the currency that the mode asks for, so the purchase does not depend
  // on what the profile holds.
  Do(Format("give {0} {1}", static_cast<int>(price.costType), price.cost));
  Tap("LevelAssistant.buyModeBtn");
  Step(5);
  Set("Project.isTestUndeath", true);
  StartRun();
  std::string heard;
  ButtonController::OnButtonClicked.Add(Callback<ButtonController::ButtonType>::Unowned([&](auto type) {
    heard += EnumName(type);
    heard += ' ';
  }));

  for (const Key key : {Key::Up, Key::Right, Key::Down, Key::Left}) {
    input::PressKey(key);
    input::ReleaseKey(key);
    Step(13);
  }
  // Up and Right each give Straight, Down gives nothing and Left gives Change, so four keys leave
  // three words.
  EXPECT_EQ(heard, "Straight Straight Change ");
}

// The points of a full-bar kill, at each frame of their rise, beside the status's numbers.
class ComboPointsTest : public GamePlayTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { LaunchToMenu({"--size", GetParam()}); }
};

// The rectangles hold x, y, width and height. Edges that merely touch do not count: [0, 0, 10, 10]
// and [10, 0, 5, 5] are apart, since 10 < 10 is false.
bool Overlap(const Json& a, const Json& b) {
  const auto [ax, ay, aw, ah] = a.get<std::array<int, 4>>();
  const auto [bx, by, bw, bh] = b.get<std::array<int, 4>>();
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

TEST_P(ComboPointsTest, CoverNoNumberOfTheStatus) {
  const std::set<std::string> numbers = {"ScoreLabel", "Seconds", "Most", "Count", "Target"};
  StartRun();
  std::set<std::string> pointsSeen;
  std::set<std::string> numbersSeen;
  for (int strike = 0; strike < 30 && isPlaying(); ++strike) {
    Tap("#" + safeSide());
    // The points move as they rise, so a place that is clear in one frame can be covered in the
    // next. Each of the 12 frames is checked.
    for (int frame = 0; frame < 12; ++frame, Step()) {
      const Json items = Do("ui")["items"];
      for (const Json& points : items) {
        if (!points["text"].get<std::string>().starts_with("+")) continue;
        pointsSeen.insert(points["text"]);
        for (const Json& number : items) {
          if (!numbers.contains(number["name"])) continue;
          numbersSeen.insert(number["name"]);
          EXPECT_FALSE(Overlap(points["rect"], number["rect"]))
              << points["text"] << " " << points["rect"] << " covers " << number["name"] << " " << number["rect"];
        }
      }
    }
  }
  // Without these two checks the test would pass with nothing compared, for instance if no points
  // appeared or a number was renamed.
  EXPECT_GE(pointsSeen.size(), 3u);
  EXPECT_EQ(numbersSeen, numbers);
}

// The size becomes part of the test's name, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(, ComboPointsTest, testing::Values("540x960", "1280x720"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace test
