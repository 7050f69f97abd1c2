/*
 * Builds small canvases from YAML, runs a frame and compares the resulting screen rectangles with
 * numbers worked out by hand. Show replaces the fixture's canvas, At and RectAt look objects up
 * below it, and ExpectOnScreen compares in pixels, with y growing upwards. A 540 by 960 window
 * shows one canvas unit per pixel, and the wide windows here are laid out 720 units high. The
 * later tests change the window, parents, sizes and child order, then read the rectangles again
 * after a step or an explicit layout update.
 */
#include "platform/ui/layout.h"

#include <fmt/format.h>

#include "platform/render/screen.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace platform {
namespace {

using test::IsNear;

class UiLayoutTest : public test::EngineTest {
 protected:
  // `children` is the inside of a YAML list.
  void Show(const std::string& children) {
    // Destroying the old canvas at once lets a test call Show in a loop without earlier cases
    // staying in the scene.
    if (canvas) DestroyNow(canvas);
    canvas = Spawn("Canvas: {}\nchildren: [" + children + "]");
    Step();
  }

  // The result of Find is used unchecked, so the path has to exist below the canvas. Inactive
  // objects are found too, which the hidden page below relies on.
  SceneObject& At(std::string_view path) { return canvas->transform().Find(path)->object(); }
  UiRect& RectAt(std::string_view path) { return *At(path).GetComponent<UiRect>(); }

  void ExpectOnScreen(const SceneObject& object, const Rect& expected) {
    // Corner and size are compared separately, so a failure tells a shifted rectangle from a
    // wrongly sized one. The tolerance of 0.05 pixels absorbs rounding.
    EXPECT_THAT(ui::ScreenRect(object).min(), IsNear(expected.min(), 0.05f)) << object.name;
    EXPECT_THAT(ui::ScreenRect(object).size(), IsNear(expected.size(), 0.05f)) << object.name;
  }

  Ref<SceneObject> canvas;
};

TEST_F(UiLayoutTest, AnchorsFollowTheWindow) {
  // Landscape values are pixels at 1.5 per unit: a centred 100 by 40 box starts at (1440 - 100) /
  // 2 = 670 units, which is 1005 pixels, and is 150 wide. Margins run left, bottom, right, top, so
  // [10, 20, 30, 40] leaves 540 - 10 - 30 = 500 by 960 - 20 - 40 = 900.
  const struct {
    const char* rect;
    Rect portrait, landscape;
  } cases[] = {
      {"size: [100, 40]", {220, 460, 100, 40}, {1005, 510, 150, 60}},
      {"anchor: top, position: [0, -40], size: [200, 80]", {170, 840, 200, 80}, {930, 900, 300, 120}},
      {"pivot: 0.5, anchor: bottom-right, size: 40", {520, -20, 40, 40}, {2130, -30, 60, 60}},
      {"anchor: fill, margin: [10, 20, 30, 40]", {10, 20, 500, 900}, {15, 30, 2100, 990}},
      {"margin: [20, 0, 20, 10], anchor: top-stretch, size: [0, 80]", {20, 870, 500, 80}, {30, 945, 2100, 120}},
      {"anchorMin: [0.5, 0], anchorMax: [1, 0.25]", {270, 0, 270, 240}, {1080, 0, 1080, 270}},
  };
  for (const auto& [rect, portrait, landscape] : cases) {
    SCOPED_TRACE(rect);
    screen::SetResolution(540, 960);
    Show(fmt::format("{{name: Page, UiRect: {{anchor: fill}}, children: [{{name: A, UiRect: {{{}}}}}]}}", rect));
    // The copy is made from an object that has already been laid out, to show that it keeps its
    // anchors and not merely the portrait result.
    const SceneObject& copy = *Instantiate(At("Page/A"), At("Page").transform());
    ExpectOnScreen(At("Page/A"), portrait);

    // The page is hidden while the window changes, so the rectangles must be right for inactive
    // objects as well.
    At("Page").SetActive(false);
    // Wide: 1440 by 720 units.
    screen::SetResolution(2160, 1080);
    Step();
    ExpectOnScreen(At("Page/A"), landscape);
    ExpectOnScreen(copy, landscape);
  }
}

// A wide window lays the page out by height, as it is for that window; a tall one takes the authored rectangle back.
TEST_F(UiLayoutTest, AWideWindowMovesWhatHasAWideRectAndATallOneMovesItBack) {
  screen::SetResolution(540, 960);
  Show(R"({name: Page, UiRect: {anchor: fill}, children: [
             {name: Kept, UiRect: {anchor: top, size: [100, 40]}},
             {name: Moved, UiRect: {anchor: bottom, position: [0, 100], size: [200, 80]},
              WideRect: {anchor: right, position: [-20, 0]}},
             {name: Grown, UiRect: {anchor: center-stretch, size: [540, 0]}, WideRect: {anchor: fill, size: 0}}]})");
  const Rect kept{220, 920, 100, 40}, moved{170, 100, 200, 80}, grown{0, 0, 540, 960};
  ExpectOnScreen(At("Page/Moved"), moved);
  ExpectOnScreen(At("Page/Grown"), grown);

  // One canvas unit to a pixel, the height of the wide reference.
  screen::SetResolution(1280, 720);
  Step();
  ExpectOnScreen(At("Page/Kept"), {590, 680, 100, 40});
  // The anchor and position come from WideRect while the size stays 200 by 80: x is 1280 - 20 -
  // 200 = 1060 and y is (720 - 80) / 2 = 320.
  ExpectOnScreen(At("Page/Moved"), {1060, 320, 200, 80});
  ExpectOnScreen(At("Page/Grown"), {0, 0, 1280, 720});

  // Returning to portrait must give the first rectangles again, so applying a wide rectangle may
  // not lose the authored one.
  screen::SetResolution(540, 960);
  Step();
  ExpectOnScreen(At("Page/Kept"), kept);
  ExpectOnScreen(At("Page/Moved"), moved);
  ExpectOnScreen(At("Page/Grown"), grown);
}

TEST_F(UiLayoutTest, RectangleAndTransformAgree) {
  Show(R"({name: Bar, UiRect: {anchor: bottom-left, position: [100, 100], size: [200, 100]}},
          {name: Plain, position: [-70, 20, 0]},
          {name: Coin, UiRect: {anchor: top-right, pivot: 0.5, position: [-10, -10], size: 20}})");
  UiRect& coin = RectAt("Coin");
  Transform& transform = coin.transform();
  // The local position runs from the canvas centre to the pivot: the pivot is at (530, 950), the
  // centre at (270, 480).
  EXPECT_THAT(transform.localPosition(), IsNear(Vector3(260, 470, 0)));

  transform.set_position(At("Bar").transform().position());
  // Moving the transform rewrites the anchored position. Bar's pivot is at (100, 100) and the
  // coin's anchor at (540, 960), which leaves (-440, -860).
  EXPECT_THAT(coin.position(), IsNear(Vector2(-440, -860), 0.05f));
  coin.set_size({40, 40});
  ExpectOnScreen(coin.object(), {80, 80, 40, 40});

  transform.SetParent(At("Bar").transform());
  // By default a new parent leaves the coin where it is on screen and recomputes its position
  // against Bar's top right corner.
  ExpectOnScreen(coin.object(), {80, 80, 40, 40});
  RectAt("Bar").set_size({250, 100});
  // That corner moves 50 to the right as Bar widens, and the coin goes with it.
  ExpectOnScreen(coin.object(), {130, 80, 40, 40});

  coin.set_position({5, 5});
  // With false the position (5, 5) is kept and the place on screen changes. Plain has no rectangle
  // of its own and stands at (200, 500), so the coin's centre lands at (205, 505).
  transform.SetParent(At("Plain").transform(), false);
  ExpectOnScreen(coin.object(), {185, 485, 40, 40});
  transform.ResetLocal();
  EXPECT_THAT(coin.position(), IsNear(Vector2(0, 0)));
}

TEST_F(UiLayoutTest, GroupsPlaceTheirChildren) {
  // In the first row the contents take 40 + 10 + 80 = 130 of 300, so A starts at 85. With a
  // spacing of 210 just 90 are left for widths: halfway between minimum and preferred, A gets 60
  // of 20 to 100 and B gets 30 of 0 to 60. Two grid cells of 145 plus 10 fill the 300 exactly,
  // while cells of 150 need 310 and wrap.
  const struct {
    const char* group;
    Rect a, b;
  } cases[] = {
      {"RowLayout: {spacing: 10}", {85, 40, 40, 20}, {135, 30, 80, 40}},
      {"RowLayout: {align: top-left, padding: [1, 2, 3, 4]}", {1, 76, 40, 20}, {41, 56, 80, 40}},
      {"RowLayout: {expandWidth: true}", {45, 40, 40, 20}, {175, 30, 80, 40}},
      {"RowLayout: {controlWidth: true}", {0, 40, 100, 20}, {100, 30, 200, 40}},
      {"RowLayout: {controlWidth: true, spacing: 210}", {0, 40, 60, 20}, {270, 30, 30, 40}},
      {"ColumnLayout: {align: bottom-right, spacing: 5}", {260, 45, 40, 20}, {220, 0, 80, 40}},
      {"ColumnLayout: {controlWidth: true, expandWidth: true, padding: 10}", {10, 60, 280, 20}, {10, 20, 280, 40}},
      {"GridLayout: {cellSize: [145, 30], spacing: 10, align: top}", {0, 70, 145, 30}, {155, 70, 145, 30}},
      {"GridLayout: {cellSize: [150, 30], spacing: 10, align: top-left}", {0, 70, 150, 30}, {0, 30, 150, 30}},
      {"GridLayout: {cellSize: 20, columns: 1}", {140, 50, 20, 20}, {140, 30, 20, 20}},
  };
  for (const auto& [group, a, b] : cases) {
    SCOPED_TRACE(group);
    // Off and Free must take up no room, being inactive and ignored. B's odd pivot must not shift
    // it, since groups place rectangles and not pivots.
    Show(std::string("{name: G, UiRect: {anchor: bottom-left, size: [300, 100]}, ") + group + R"(, children: [
        {name: A, UiRect: {size: [40, 20]}, LayoutElement: {min: [20, -1], preferred: [100, -1]}},
        {name: Off, active: false, UiRect: {size: 50}},
        {name: Free, UiRect: {size: 50}, LayoutElement: {ignoreLayout: true}},
        {name: B, UiRect: {size: [80, 40], pivot: [0, 1]}, LayoutElement: {preferred: [60, -1], flexible: [1, -1]}}]})");
    ExpectOnScreen(At("G/A"), a);
    ExpectOnScreen(At("G/B"), b);
    ExpectOnScreen(At("G/Free"), {125, 25, 50, 50});
  }
}

TEST_F(UiLayoutTest, ChangesReachEveryLayoutTheyMatterTo) {
  Show(R"({name: List, UiRect: {anchor: top, size: [100, 0]}, ColumnLayout: {spacing: 10}, SizeFitter: {height: true},
           children: [
             {name: Row, UiRect: {size: [100, 0]}, RowLayout: {}, SizeFitter: {height: true},
              children: [{name: Cell, UiRect: {size: 30}}]},
             {name: Back, LayoutElement: {ignoreLayout: true}, children: [
               {name: Inner, RowLayout: {align: bottom}, children: [{name: Dot, UiRect: {size: 10}}]}]}]})");
  EXPECT_EQ(RectAt("List").rect().height, 30);

  const Ref<SceneObject> second = Instantiate(At("List/Row"), At("List").transform());
  // The height travels up from the cell through Row to List, which becomes 50 + 10 + 30 = 90 high.
  // Its lower edge is then at 960 - 90 = 870, where the copy and Dot both have to follow.
  RectAt("List/Row/Cell").set_size({30, 50});
  layout::UpdateNow();
  ExpectOnScreen(*second, {220, 870, 100, 30});
  ExpectOnScreen(At("List/Back/Inner/Dot"), {265, 870, 10, 10});

  // Order alone matters here: no size changes, yet the copy must move to the top, 960 - 30 = 930.
  second->transform().set_siblingIndex(0);
  Step();
  ExpectOnScreen(*second, {220, 930, 100, 30});

  Destroy(second);
  Step();
  EXPECT_EQ(RectAt("List").rect().height, 50);
  // With its last counted child hidden, the list shrinks to nothing, spacing included.
  At("List/Row").SetActive(false);
  Step();
  EXPECT_EQ(RectAt("List").rect().height, 0);
}

}  // namespace
}  // namespace platform
