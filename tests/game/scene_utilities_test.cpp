/*
 * Covers three scene components that act at set moments: a grid that arranges its children, an
 * object that spawns a copy of a template, and a notice that depends on whether the time is known.
 * Each test spawns its component from text, then steps or switches it to see when it acts.
 */
#include "game/gameplay/scenery/my_grid.h"
#include "game/meta/time/true_time.h"
#include "platform/scene/scene_object.h"
#include "tests/game/game_test.h"

namespace {

using SceneUtilities = test::GameTest;

TEST_F(SceneUtilities, AGridLaysOutItsChildrenOnlyWhenAsked) {
  const std::string children = R"(
children:
  - {name: c, position: [300, 0, 1]}
  - {name: a, position: [100, -290, 2]}
  - {name: B, position: [-90, 0, 3], active: false})";
  // Places are listed in child order c, a, B, with cells of 200 by default. CellSnap takes x from
  // 300 to 400 but from 100 to 0, as 1.5 and 0.5 cells both round to the even number. Sorting by
  // name ignores case, so a, B and c land at 0, 200 and 400. With hideInactive, B stays where it
  // was.
  const std::pair<std::string, std::vector<Vector3>> cases[] = {
      {"maxPerLine: 2", {{0, 0, 1}, {200, 0, 2}, {0, -200, 3}}},
      {"maxPerLine: 2, pivot: Center", {{-100, 100, 1}, {100, 100, 2}, {-100, -100, 3}}},
      {"arrangement: Vertical, cellHeight: 10, pivot: BottomRight", {{0, 20, 1}, {0, 10, 2}, {0, 0, 3}}},
      {"arrangement: CellSnap", {{400, 0, 1}, {0, -200, 2}, {0, 0, 3}}},
      {"arrangement: Zdepth, sorting: Zdepth", {{300, 0, 200}, {100, -290, 100}, {-90, 0, 0}}},
      {"sorted: true", {{400, 0, 1}, {0, 0, 2}, {200, 0, 3}}},
      {"sorting: Vertical", {{0, 0, 1}, {400, 0, 2}, {200, 0, 3}}},
      {"sorting: Horizontal, isInverseSorting: true, hideInactive: true", {{0, 0, 1}, {200, 0, 2}, {-90, 0, 3}}},
  };
  for (const auto& [fields, expected] : cases) {
    const auto grid = Spawn("MyGrid: {" + fields + "}" + children)->GetComponent<MyGrid>();
    Step(2);
    EXPECT_EQ(grid->transform().children()[0]->localPosition().x, 300) << fields;

    grid->set_repositionNow(true);
    Step();
    std::vector<Vector3> placed;
    for (const Ref<Transform> child : grid->transform().children()) placed.push_back(child->localPosition());
    EXPECT_EQ(placed, expected) << fields;
    // The request is used up by one layout, after which the grid is disabled.
    EXPECT_FALSE(grid->enabled());
  }
}

TEST_F(SceneUtilities, ATemplateIsCopiedAgainOnlyIfDisablingDestroysTheCopy) {
  WriteContent("templates/Prop.yaml", "position: [1, 2, 3]");
  for (const bool destroys : {false, true}) {
    const auto maker = Spawn(std::string("MyInstanciateTemplate: {template: Prop, destroyOnDisable: ") +
                             (destroys ? "true}" : "false}"));
    const Ref<Transform> first = maker->transform().Find("Prop");
    EXPECT_EQ(first->localPosition(), Vector3(0));

    maker->SetActive(false);
    maker->SetActive(true);
    Step();
    EXPECT_EQ(maker->transform().children().size(), 1u);
    // One child remains in both cases, so only the old reference, which turns false when its
    // object is destroyed, tells a kept copy from a new one.
    EXPECT_EQ(!first, destroys);
  }
}

TEST_F(SceneUtilities, TheNoticeOfAnUnknownTimeShowsOnlyUntilTheTimeIsKnown) {
  const auto notice = Spawn("{TimeUnknownNotice: {notification: Notice}, children: [{name: Notice, active: false}]}");
  const Ref<SceneObject> shown = notice->transform().Find("Notice")->object();
  EXPECT_TRUE(shown->activeSelf());

  Spawn("TrueTime: {}");
  EXPECT_TRUE(shown->activeSelf()) << "until it is shown again";
  notice->SetActive(false);
  notice->SetActive(true);
  EXPECT_FALSE(shown->activeSelf());
}

}  // namespace
