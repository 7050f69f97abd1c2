/*
 * Checks the choice of a mode in the menu: going round the modes, starting during a load, buying a
 * mode, and coming back with the right hero and badge. It also covers stored values that cannot be
 * used and the coins that fly for a reward. The tests drive the real buttons and keys, and launch
 * the game again where a choice has to come from the saved profile.
 */
#include <algorithm>

#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/player/character_manager.h"
#include "game/gameplay/run/my_coin_reward_maker.h"
#include "platform/data/format.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets/button.h"
#include "tests/play/game_play_test.h"
#include "tests/support/engine_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kCoinA = 0;

class ModeMenu : public test::GamePlayTest {
 protected:
  void RelaunchToMenu() {
    // With the game scene first, the title is skipped, and what the menu shows comes from what was
    // saved.
    LaunchChild({"--set", "firstScene=Game"});
    AwaitPage("Menu");
  }
};

TEST_F(ModeMenu, TheKeysGoRoundAllModesAndLeaveNothingBehind) {
  LaunchToMenu();
  // Left from the first mode wraps round to the last. The seven presses of Right then wrap to
  // Straight and pass through every mode back to DungeonB.
  PressKey("Left");
  EXPECT_EQ(Get("LevelAssistant.curMode"), "DungeonB");
  EXPECT_THAT(Texts(), Contains("Lava Depths"));

  for (const char* mode : {"Straight", "ZigZag", "Dungeon", "Tower", "StraightB", "ZigZagB", "DungeonB"}) {
    PressKey("Right");
    EXPECT_EQ(Get("LevelAssistant.spawnedLevel"), mode);
  }
  // A few frames let the replaced levels go before the count. Inactive ones are included, so a
  // level that was merely hidden would be found too.
  Step(5);
  EXPECT_EQ(scene::FindComponents<LevelManager>(Inactive::Include).size(), 1u);
  EXPECT_EQ(LevelAssistant::Instance()->monsterParent->children().size(), 1u);
}

TEST_F(ModeMenu, AStartDuringALoadRunsOnceOnTheChosenLevel) {
  LaunchToMenu();
  const Ref<LevelAssistant> menu = LevelAssistant::Instance();
  const Latch loaded;
  menu->LoadLevel(loaded.Opener());
  // All five clicks come in one frame, while the first load is still running. Next and before
  // cancel out, the two starts must give one run, and the last next must no longer change the
  // level.
  for (const Ref<Button> button : {menu->nextBtn, menu->beforeBtn, menu->startBtn, menu->startBtn, menu->nextBtn}) {
    button->onClick();
  }

  ASSERT_TRUE(StepUntil([&] { return isPlaying(); }));
  EXPECT_TRUE(loaded.isOpen()) << "the caller of a load that was overtaken still hears of the end";
  EXPECT_EQ(Get("LevelAssistant.spawnedLevel"), "Straight");
  EXPECT_EQ(Do("profile")["value"]["playCount"], 1);
  PlayToLine(3);
  EXPECT_EQ(Get("ScoreManager.TotalKill"), 3);
}

TEST_F(ModeMenu, AModeOpensForItsExactPriceAndStaysOpenAndChosen) {
  LaunchToMenu();
  Tap("LevelAssistant.nextBtn");
  const int price = std::stoi(Get("LevelAssistant.costLbl.text").get<std::string>());
  // Leaves the player one coin short. At a price of 500 with 20 coins held, this gives 479 and
  // makes 499.
  Do("give 0 " + std::to_string(price - 1 - Count(kCoinA)));
  EXPECT_THAT(Pressables(), Not(Contains("StartRun")));

  Tap("LevelAssistant.buyModeBtn");
  EXPECT_THAT(Events(), Contains("sound:error"));
  // A refused purchase takes nothing, so one more coin is then exactly enough and leaves 0.
  EXPECT_EQ(Count(kCoinA), price - 1);

  Do("give 0 1");
  Tap("LevelAssistant.buyModeBtn");
  EXPECT_EQ(Count(kCoinA), 0);
  EXPECT_THAT(Pressables(), Not(Contains("BuyMode")));

  RelaunchToMenu();
  // The chosen mode was saved along with the purchase, and StartRun succeeds only if it is still
  // open.
  EXPECT_EQ(Get("LevelAssistant.spawnedLevel"), "ZigZag");
  StartRun();
}

TEST_F(ModeMenu, TheHeroAndTheStoresBadgeAreUpToDateWhenTheMenuReturns) {
  LaunchToMenu();
  EXPECT_EQ(Get("PlayerCharacterContainer.spawnedBody"), "Scout");
  EXPECT_EQ(Get("StoreMark.mark.active"), false);

  Tap("#OpenStatistics");
  AwaitPage("Statistics");
  // Both changes are made while another page is in front, so it is the return to the menu that has
  // to bring the hero and the badge up to date.
  Do("give 0 100");
  CharacterManager::Instance()->SetActivePart(CharacterPartType::Body, 1);
  Tap("#Back");
  AwaitPage("Menu");
  EXPECT_EQ(Get("PlayerCharacterContainer.spawnedBody"), "Chef");
  EXPECT_EQ(Get("StoreMark.mark.active"), true);
}

TEST_F(ModeMenu, AnUnusableStoredValueCountsAsMissing) {
  struct Case {
    const char *openModes, *mode, *totals, *best;
  };
  // The first case has broken JSON and words for numbers. The second parses but is out of range:
  // the seven modes end at 6, and the score does not fit 32 bits. The third has an empty list, a
  // negative mode, an unknown mode's name and a fraction. Quotes are escaped because these
  // attributes use double quotes.
  for (const Case& stored : {Case{"[0,", "two", "{", "many"}, Case{"[0,7]", "7", "[1]", "99999999999"},
                             Case{"[]", "-1", "{&quot;Maze&quot;:1}", "1.5"}}) {
    SCOPED_TRACE(stored.openModes);
    // The game is ended before the file is written, so that it cannot save its own profile over
    // it.
    Quit();
    const std::string profile = Format(R"(<user device="d" name="" lastlevelIndex="0" playCount="4" score="9">
        <dailyReward/><inventory><item item="0" count="77"/></inventory><myinventory>
        <item item="OpenModeList" count="{0}"/><item item="curMode" count="{1}"/>
        <item item="RunningTotal" count="{2}"/><item item="BestScoreStraight" count="{3}"/>
        </myinventory></user>)",
                                       stored.openModes, stored.mode, stored.totals, stored.best);
    test::WriteFile("data/preferences.json", test::Json{{"currentUser", profile}}.dump());

    RelaunchToMenu();
    EXPECT_EQ(Get("LevelAssistant.curMode"), "Straight");
    EXPECT_EQ(Get("LevelAssistant.openModeList").dump(), "[0]");
    EXPECT_EQ(Count(kCoinA), 77);
    // The totals are built anew with an entry for each mode, and the 77 coins beside the damaged
    // values are kept.
    EXPECT_THAT(Do("profile")["value"]["myinventory"]["RunningTotal"].get<std::string>(), HasSubstr(R"("Tower":0)"));
  }

  StartRun();
  PlayToLine(2);
  FinishRun();
  // The profile of the last case is still loaded, so the run must replace its unusable best score
  // and totals with 2.
  const test::Json values = Do("profile")["value"]["myinventory"];
  EXPECT_EQ(values["BestScoreStraight"], "2");
  EXPECT_EQ(test::Json::parse(values["RunningTotal"].get<std::string>())["Straight"], 2);
}

TEST_F(ModeMenu, ARewardFliesInTensAndOnesAndCreditsNothing) {
  LaunchToMenu();
  const int coins = Count(kCoinA);
  // The menu shows ones of its own: the level, and its place on the map.
  const auto ones = [&] { return std::ranges::count(Texts(), "1"); };
  const auto onesBefore = ones();
  const Ref<LevelAssistant> menu = LevelAssistant::Instance();
  const Latch arrived;
  MyCoinRewardMaker::Instance()->MakeCoin(menu->startBtn->transform(), menu->nextBtn->transform(), 23,
                                          arrived.Opener());

  Step(10);
  EXPECT_THAT(Texts(), Contains("23"));
  EXPECT_THAT(Texts(), Contains("10").Times(2));
  // 23 coins fly as two tens and three ones, under a label with the whole sum.
  EXPECT_EQ(ones(), onesBefore + 3);
  EXPECT_FALSE(arrived.isOpen());
  EXPECT_TRUE(StepUntil([&] { return arrived.isOpen(); }, 90));
  // The flight is for the eye alone, so whoever starts it has to credit the coins separately.
  EXPECT_EQ(Count(kCoinA), coins);
}

}  // namespace
