/*
 * Checks what the menu displays show for a given profile: the place on the map, the level's number
 * and the best score of the chosen mode. The tests change the profile directly or by playing a
 * run, then let the menu show itself again, because the displays take up new values at that point.
 * The last test puts its own template into the content to try the label for the next level.
 */
#include <string>

#include "game/gameplay/modes/level_type.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/menu/map_group_indicator.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/template.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/slider.h"
#include "tests/play/game_play_test.h"

namespace test {
namespace {

using testing::Contains;

// The displays of the shipped menu, shown again by leaving the menu and coming back.
class ModeDisplaysTest : public GamePlayTest {
 protected:
  void ShowMenuAgain() {
    Tap("#OpenOptions");
    AwaitPage("Options");
    Tap("#Back");
    AwaitPage("Menu");
  }

  static Ref<MapGroupIndicator> map() { return scene::FindComponent<MapGroupIndicator>(); }
  std::string BestShown() { return Get("CurModeBestScore.scoreLbl.text"); }
};

TEST_F(ModeDisplaysTest, TheMapShowsThePlaceOfTheLevelInItsGroup) {
  LaunchToMenu();
  struct Case {
    int level;
    int group;
    float bar;
    const char* first;
    const char* here;
    const char* ahead;
    bool isNewMap;
  };
  // The groups hold five levels at first, and the bar counts the current one as filled. Level 7 is
  // the third of the group that starts at number 6, so the bar stands at 3 / 5 = 0.6. Level 4 is
  // the fifth, which fills the bar and announces the new map. In the last group there is nothing
  // ahead, so Peaks stands in both places.
  for (const Case& expected :
       {Case{0, 0, 0.2f, "1", "Hills", "Desert", false}, Case{4, 0, 1, "1", "Hills", "Desert", true},
        Case{7, 1, 0.6f, "6", "Desert", "Peaks", false}, Case{12, 2, 1, "-", "Peaks", "Peaks", false}}) {
    SCOPED_TRACE(expected.level);
    CurrentUser::Instance()->lastlevelIndex = expected.level;
    // The reference is kept across the showing and turns false once its object is destroyed, which
    // proves that old pictures do not pile up.
    const Ref<SceneObject> before = map()->spawnedC;
    ShowMenuAgain();
    EXPECT_FALSE(before) << "the pictures of the last showing are gone";
    // Levels are stored from 0 and shown from 1.
    EXPECT_EQ(Get("CurLevelLbl.lbl.text"), std::to_string(expected.level + 1));
    EXPECT_TRUE(map()->root->activeSelf());
    EXPECT_EQ(map()->curGroupIndex, expected.group);
    EXPECT_FLOAT_EQ(map()->bar->value(), expected.bar);
    EXPECT_EQ(map()->levelNumText[0]->text(), expected.first);
    EXPECT_EQ(map()->spawnedC->name, expected.here);
    EXPECT_EQ(map()->spawnedN->name, expected.ahead);
    EXPECT_EQ(map()->newMapRoot->activeSelf(), expected.isNewMap);
    EXPECT_EQ(map()->spawnedNewMap ? map()->spawnedNewMap->name : "", expected.isNewMap ? expected.ahead : "");
  }

  CurrentUser::Instance()->lastlevelIndex = 15;
  ShowMenuAgain();
  EXPECT_FALSE(map()->root->activeSelf()) << "a level past the scene's last";
  EXPECT_EQ(Get("CurLevelLbl.lbl.text"), "16");
}

TEST_F(ModeDisplaysTest, TheMenuShowsTheBestScoreOfTheChosenModeAfterARunAndAcrossTheArrows) {
  LaunchToMenu();
  // Stored for a mode that is not the chosen one, so the menu must go on showing 0 until the arrow
  // leads to ZigZag.
  CurrentUser::Instance()->SetIntValue("BestScoreZigZag", 17);
  EXPECT_EQ(BestShown(), "0");

  StartRun();
  PlayToLine(4);
  FinishRun();
  // Asked of the manager, so the test does not depend on how a run is scored. It must be above 0,
  // or a label that was never updated would pass.
  const int best = ScoreManager::Instance()->GetBestScore(LevelType::Straight);
  ASSERT_GT(best, 0);
  EXPECT_EQ(BestShown(), std::to_string(best));
  EXPECT_THAT(Texts(), Contains(std::to_string(best)));

  Tap("#NextMode");
  EXPECT_EQ(BestShown(), "17");
  EXPECT_EQ(Get("CurModeInfo.highScoreLbl.text"), "17");
  EXPECT_THAT(Texts(), Contains("Lagoon"));
  Tap("#PreviousMode");
  EXPECT_EQ(BestShown(), std::to_string(best));
}

TEST_F(ModeDisplaysTest, TheNextLevelsLabelCountsOneAhead) {
  // The path below templates, without its ending, is the name that Load takes. Each label writes
  // to the text on its own object.
  WriteContent("templates/Maps/Labels.yaml", R"(
UiRect: {}
children:
  - {name: Here, Text: {}, CurLevelLbl: {lbl: .}}
  - {name: Next, Text: {}, CurLevelLbl: {lbl: ., isNext: true}}
)");
  LaunchToMenu();
  const Ref<Transform> labels = Instantiate(Template::Load("Maps/Labels"))->transform();
  const auto text = [&](const char* name) { return labels->Find(name)->GetComponent<Text>()->text(); };
  // A new profile is at level 0, which gives 0 + 1 = 1 here and one more with isNext.
  EXPECT_EQ(text("Here"), "1");
  EXPECT_EQ(text("Next"), "2");
}

}  // namespace
}  // namespace test
