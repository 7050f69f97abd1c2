/*
 * Plays each LevelType from the menu into a run, once for its buttons, restart and drawing budget,
 * and once for its memory use. Both tests launch a fresh game, have ChooseAndBuy bring up the mode
 * and pay for it, and only then start the run. The steps of play come from GamePlayTest, while the
 * menu's object is read directly, so the game has to run in this process.
 */
#include "game/gameplay/modes/level_assistant.h"
#include "platform/base/enums.h"
#include "platform/data/format.h"
#include "tests/play/game_play_test.h"

namespace {

using testing::UnorderedElementsAre;

constexpr int kMostDraws = 300;
constexpr int kMostTriangles = 30000;

class EveryMode : public test::GamePlayTest, public testing::WithParamInterface<LevelType> {
 protected:
  // Relies on the menu starting at value 0 and offering the modes in the enum's order, so the mode
  // of value 2 takes two taps. Straight is open from the start and returns early; another mode is
  // given exactly its price. A failed ASSERT leaves only this method, which is why callers wrap it
  // in ASSERT_NO_FATAL_FAILURE.
  void ChooseAndBuy(LevelType mode) {
    const Ref<LevelAssistant> menu = LevelAssistant::Instance();
    for (int step = 0; step < static_cast<int>(mode); ++step) Tap("LevelAssistant.nextBtn");
    Step(5);
    ASSERT_EQ(menu->curMode(), mode);
    ASSERT_EQ(menu->IsOpen(mode), mode == LevelType::Straight);
    if (menu->IsOpen(mode)) return;

    const auto& price = *std::ranges::find(menu->lModeInfo, mode, &LevelAssistant::ModeInfo::levelType);
    Do(Format("give {0} {1}", static_cast<int>(price.costType), price.cost));
    Tap("LevelAssistant.buyModeBtn");
    Step(5);
  }

  std::vector<std::string> SteeringButtons() {
    std::vector<std::string> names = Pressables();
    std::erase_if(names, [](const std::string& name) {
      return name != "Left" && name != "Right" && name != "Change" && name != "Straight";
    });
    return names;
  }

  // Draws a single frame and switches drawing off again, so the strikes between the checks are not
  // drawn; stats still reports that frame afterwards.
  void ExpectFrameWithinBudget() {
    Do("draw on");
    Step();
    Do("draw off");
    const test::Json stats = Do("stats");
    EXPECT_GT(stats["draws"], 0);
    EXPECT_LT(stats["draws"], kMostDraws) << "on line " << line();
    EXPECT_LT(stats["triangles"], kMostTriangles) << "on line " << line();
  }
};

TEST_P(EveryMode, IsBoughtAndPlayedPastLine100WithItsOwnButtonsAndAgainAfterADeath) {
  // A tiny window of the usual shape shows as much, and fills far fewer pixels.
  LaunchToMenu({"--size", "135x240"});
  ASSERT_NO_FATAL_FAILURE(ChooseAndBuy(GetParam()));
  const auto ownButtons =
      IsModeB(GetParam()) ? UnorderedElementsAre("Change", "Straight") : UnorderedElementsAre("Left", "Right");
  StartRun();
  EXPECT_THAT(SteeringButtons(), ownButtons);
  for (const int target : {12, 60, 101}) {
    PlayToLine(target);
    ExpectFrameWithinBudget();
  }

  // Held across the death: the Ref has to turn false, which shows that the old level was destroyed
  // and not kept for the second run.
  const Ref<SceneObject> firstLevel = LevelAssistant::Instance()->spawnedLevel;
  StrikeUntilDead();
  FinishRun();
  EXPECT_FALSE(firstLevel);
  EXPECT_EQ(Get("LevelAssistant.spawnedLevel"), EnumName(GetParam()));

  StartRun();
  EXPECT_THAT(SteeringButtons(), ownButtons);
  PlayToLine(3);
  // The score starts again from zero; kills carried over from the first run would put it above
  // 100.
  EXPECT_EQ(Get("ScoreManager.TotalKill"), 3);
}

TEST_P(EveryMode, AllocatesNothingInARunWithNoTapAndNothingInFlight) {
  LaunchToMenu({"--size", "135x240"});
  ASSERT_NO_FATAL_FAILURE(ChooseAndBuy(GetParam()));
  StartRun();
  // Kills, pickups and flying pieces give the pools and buffers their size.
  PlayToLine(40);
  // Without this, the bar running empty would end the run in the middle of the measurement.
  Set("Project.isTestUndeath", true);
  Do("draw on");
  // Past the pieces' flight and an opened chest's wait. The warning shows once meanwhile, and ends at half full.
  Set("FieldStatusManager.timeBar.value", 0.2f);
  StepSeconds(4);
  Set("FieldStatusManager.timeBar.value", 0.6f);
  Step();

  // The warning begins again, and the bar empties.
  Set("FieldStatusManager.timeBar.value", 0.32f);
  const test::Json before = Do("stats");
  StepSeconds(3);
  EXPECT_EQ(Do("stats")["allocations"], before["allocations"]) << "on line " << line();
  EXPECT_EQ(Get("FieldStatusManager.timeBar.value"), 0);
  EXPECT_TRUE(isPlaying());
}

INSTANTIATE_TEST_SUITE_P(, EveryMode, testing::ValuesIn(EnumValues<LevelType>()),
                         [](const auto& mode) { return EnumName(mode.param); });

}  // namespace
