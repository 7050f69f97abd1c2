#include <string>

#include "game/gameplay/modes/level_assistant.h"
#include "game/meta/menu/map_group_indicator.h"
#include "game/meta/menu/mode_labels.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/template.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/slider.h"
#include "tests/play/game_play_test.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

using testing::Contains;

// The menu's displays that the shipped menu does not hold, each in a copy of its own beside it.
class ModeDisplaysTest : public GamePlayTest {
 protected:
  template <class T>
  static Ref<T> Make(const std::string& name) {
    return Instantiate(Template::Load(name))->GetComponent<T>();
  }
};

TEST_F(ModeDisplaysTest, TheMapShowsThePlaceOfTheLevelInItsGroup) {
  WriteContent("templates/Maps/Group.yaml", "UiRect: {}");
  WriteContent("templates/Maps/Indicator.yaml", R"(
UiRect: {}
MapGroupIndicator:
  bar: Bar
  root: Root
  curGroupParent: Current
  nextGroupParent: Next
  newMapSpawnParent: NewMap/Spot
  newMapRoot: NewMap
  levelNumText: [Numbers/A, Numbers/B, Numbers/C, Numbers/D, Numbers/E]
  groupTemplate: [Maps/Group, Maps/Group, Maps/Group]
children:
  - {name: Bar, Slider: {}}
  - {name: Root}
  - {name: Current, UiRect: {}}
  - {name: Next, UiRect: {}}
  - {name: NewMap, children: [{name: Spot, UiRect: {}}]}
  - {name: Numbers, children: [{name: A, Text: {}}, {name: B, Text: {}}, {name: C, Text: {}}, {name: D, Text: {}}, {name: E, Text: {}}]}
)");
  LaunchToMenu({"--set", "cloudDir=" + TempDir() + "/cloud"});
  struct Case {
    int level;
    int group;
    float bar;
    const char* first;
    bool isNewMap;
  };
  // The scene's last level index is 0, so only the first level shows the map at all.
  for (const Case& expected : {Case{0, 0, 0.2f, "1", false}, Case{4, 0, 1, "1", true}, Case{7, 1, 0.6f, "6", false},
                               Case{12, 2, 1, "-", false}}) {
    SCOPED_TRACE(expected.level);
    LevelAssistant::Instance()->lastLevelIndex = expected.level;
    CurrentUser::Instance()->lastlevelIndex = expected.level;
    const Ref<MapGroupIndicator> map = Make<MapGroupIndicator>("Maps/Indicator");
    EXPECT_EQ(map->curGroupIndex, expected.group);
    EXPECT_FLOAT_EQ(map->bar->value(), expected.bar);
    EXPECT_EQ(map->levelNumText[0]->text(), expected.first);
    EXPECT_EQ(map->newMapRoot->activeSelf(), expected.isNewMap);
    EXPECT_EQ(static_cast<bool>(map->spawnedNewMap), expected.isNewMap);

    // A fresh showing replaces the pictures of the last.
    const Ref<SceneObject> shown = map->spawnedC;
    map->object().SetActive(false);
    map->object().SetActive(true);
    Step();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(map->spawnedC);
    Destroy(map->object());
  }

  LevelAssistant::Instance()->lastLevelIndex = 0;
  CurrentUser::Instance()->lastlevelIndex = 1;
  EXPECT_FALSE(Make<MapGroupIndicator>("Maps/Indicator")->root->activeSelf()) << "a level past the scene's last";
}

TEST_F(ModeDisplaysTest, TheLabelsFollowTheModeAndTheLevel) {
  WriteContent("templates/Maps/Labels.yaml", R"(
UiRect: {}
children:
  - {name: Best, Text: {}, CurModeBestScore: {scoreLbl: .}}
  - {name: Here, Text: {}, CurLevelLbl: {lbl: .}}
  - {name: Next, Text: {}, CurLevelLbl: {lbl: ., isNext: true}}
)");
  LaunchToMenu({"--set", "cloudDir=" + TempDir() + "/cloud"});
  CurrentUser::Instance()->SetIntValue("BestScoreZigZag", 17);
  const Ref<Transform> labels = Instantiate(Template::Load("Maps/Labels"))->transform();
  const auto text = [&](const char* name) { return labels->Find(name)->GetComponent<Text>()->text(); };
  EXPECT_EQ(text("Best"), "0");
  EXPECT_EQ(text("Here"), "1");
  EXPECT_EQ(text("Next"), "2");
  Tap("#NextMode");
  EXPECT_EQ(text("Best"), "17");
  EXPECT_EQ(Get("CurModeInfo.highScoreLbl.text"), "17");
  EXPECT_THAT(Texts(), Contains("Lagoon"));
}

}  // namespace
}  // namespace test
