/*
 * Renders small canvas scenes and reads single pixels to learn what covers what. Each test
 * describes its scene in YAML, and the colours at chosen points come back as a string of letters
 * that can be compared at a glance. Reading the colours also runs a frame and stores the picture,
 * so later checks on draws, builds or pixels refer to that latest frame.
 */
#include "platform/ui/canvas.h"

#include <fmt/format.h>

#include "platform/render/drawing.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

class CanvasTest : public test::EngineTest {
 protected:
  // `children` is the inside of a YAML list.
  void Show(const std::string& children) {
    // The earlier scene goes at once, so that a test with several cases neither draws nor finds
    // objects of the case before.
    if (root) DestroyNow(root);
    root = Spawn(R"(
children:
  - {name: Eye, Camera: {orthographic: true, cullingMask: [UI], clearMode: Color, backgroundColor: black}}
  - {name: Main, Canvas: {camera: Eye}, children: [)" +
                 children + "]}");
  }

  // A letter for each point, counted from the centre: "." for black, "r", "g", "b", "w" for white, else "?".
  std::string ColorsAt(std::initializer_list<Vector2> points) {
    Step();
    picture = drawing::Capture();
    std::string letters;
    for (const Vector2& point : points) {
      // (270, 480) is the middle of the 540 by 960 picture, and y grows upwards.
      const Color32 pixel = picture.at(270 + static_cast<int>(point.x), 480 + static_cast<int>(point.y));
      // Each channel above 60 sets one bit, and the sum picks the letter: red alone is 1, "r", and
      // all three make 7, "w". Dimmed colours still count.
      letters += ".rg?b??w"[(pixel.r > 60) + 2 * (pixel.g > 60) + 4 * (pixel.b > 60)];
    }
    return letters;
  }

  Ref<SceneObject> root;
  Bitmap picture;
};

struct Counted : Graphic {
  void PopulateMesh(VertexBuilder& builder) override {
    ++builds;
    Graphic::PopulateMesh(builder);
  }

  int builds = 0;
};

TEST_F(CanvasTest, DrawsImagesAndFiguresInHierarchyOrder) {
  Show(R"({name: Back, UiRect: {size: 300}, Image: {color: red}},
          {name: Stand, scale: 200, children: [{name: Cube, MeshRenderer: {mesh: [{box: 1, color: "#0f0"}]}}]},
          {name: Front, position: [0, 0, -9000], UiRect: {size: 100}, Image: {color: "#00f"}})");
  Spawn("{Canvas: {}, children: [{name: Top, UiRect: {size: 20}, Image: {}}]}");
  // The squares reach 10, 50, 100 and 150 from the middle, so each point lands on a different one.
  // The figure lies between the images because of its place in the hierarchy, whatever the depth
  // given to the front image.
  EXPECT_EQ(ColorsAt({{0, 0}, {30, 0}, {80, 0}, {130, 0}, {180, 0}}), "wbgr.");

  // As the last sibling the figure now covers the blue image, but not the second canvas.
  scene::Find("Stand")->transform().set_siblingIndex(2);
  EXPECT_EQ(ColorsAt({{0, 0}, {30, 0}}), "wg");
  scene::Find("Cube")->SetActive(false);
  EXPECT_EQ(ColorsAt({{30, 0}, {80, 0}}), "br");
}

TEST_F(CanvasTest, ClipsAndGroupsNest) {
  Show(R"({name: Wide, UiRect: {size: [200, 100]}, RectClip: {}, CanvasGroup: {alpha: 0.8}, children: [
            {name: Tall, UiRect: {size: [100, 200]}, RectClip: {}, CanvasGroup: {alpha: 0.5}, children: [
              {name: Big, UiRect: {size: 400}, Image: {color: red}}]}]},
          {name: After, UiRect: {position: [0, 150], size: 20}, Image: {}})");
  // The clips, 200 by 100 and 100 by 200, leave a square that reaches 50 each way. The last point
  // shows that the clip ends with its children.
  EXPECT_EQ(ColorsAt({{48, 48}, {52, 0}, {0, 52}, {0, -52}, {0, 150}}), "r...w");
  // The alphas multiply: 0.8 * 0.5 * 255 = 102.
  EXPECT_NEAR(picture.at(270, 480).r, 102, 2);

  // The clip moves along and now spans 50 to 150, so 48 falls outside and 148 inside.
  UiRect::Of(*scene::Find("Wide")).set_position({100, 0});
  EXPECT_EQ(ColorsAt({{48, 0}, {148, 0}}), ".r");
}

TEST_F(CanvasTest, FillsSlicesAndEffects) {
  WriteContent("sprites/Frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" data-border="10">
      <rect width="30" height="30" fill="#f00"/><rect x="10" y="10" width="10" height="10" fill="#00f"/></svg>)");
  const std::pair<const char*, const char*> cases[] = {
      {"Image: {fill: Left, fillAmount: 0.4}", "..ww.."},
      {"Image: {fill: Top, fillAmount: 0.4}", "w..w.."},
      {"Image: {fill: Clockwise, fillAmount: 0.2}", "w....."},
      {"Image: {fill: Clockwise, fillAmount: 0.7}", "www.w."},
      {"Image: {fill: CounterClockwise, fillAmount: 0.7}", ".www.."},
      {"Image: {sprite: Frame}", "bbbbr."},
      {"Image: {sprite: Frame, fill: Right, fillAmount: 0.5}", "bb..r."},
      {"Image: {sprite: Frame, preserveAspect: true}", "bbbb.."},
      {"Image: {}, Outline: {color: red, width: 6}", "wwwwwr"},
      {"Image: {}, Shadow: {color: red, distance: [-6, 0]}", "wwwww."},
  };
  for (const auto& [components, colors] : cases) {
    Show(fmt::format("{{name: A, UiRect: {{size: [200, 100]}}, {}}}", components));
    EXPECT_EQ(ColorsAt({{30, 30}, {30, -30}, {-30, -30}, {-30, 30}, {95, 0}, {104, 0}}), colors) << components;
  }
}

TEST_F(CanvasTest, SharesDrawsWithoutChangingWhatCoversWhat) {
  WriteContent("sprites/Plate.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
      <rect width="8" height="8" fill="#fff"/></svg>)");
  Show(R"({name: Grid, GridLayout: {cellSize: 80, spacing: 20}, children: [
            {name: Cell, Image: {sprite: Plate, color: red}, children: [{name: Label, Text: {text: "8"}}]}]})");
  ColorsAt({});
  const int drawsOfOne = drawing::stats().draws;
  for (int count = 1; count < 25; ++count) Instantiate(scene::Find("Cell"), scene::Find("Grid")->transform());
  ColorsAt({});
  // Images and labels alternate in the hierarchy, yet 25 cells must need no more draws than one.
  EXPECT_EQ(drawing::stats().draws, drawsOfOne);

  const auto whitePixels = [this] {
    // Only the white labels have much green; the cells and the lid are red.
    return std::ranges::count_if(picture.pixels, [](Color32 pixel) { return pixel.g > 128; });
  };
  EXPECT_GT(whitePixels(), 0);
  // The lid comes last and must hide the labels, so sharing draws may not lift them above it.
  SceneObject::Create("Lid", scene::Find("Main")->transform())->AddComponent<Image>()->set_color(kRed);
  ColorsAt({});
  EXPECT_EQ(whitePixels(), 0);
}

TEST_F(CanvasTest, RebuildsAMeshOnlyWhenItsShapeChanged) {
  Show("{name: A, UiRect: {size: 100}}");
  const Ref<Counted> graphic = scene::Find("A")->AddComponent<Counted>();
  EXPECT_EQ(ColorsAt({{0, 0}, {200, 0}}), "w.");

  graphic->uiRect().set_position({200, 0});
  graphic->uiRect().drawScale = {0.5f, 1};
  graphic->set_tint(kRed);
  // At half scale the width of 100 spans 175 to 225: 220 is inside and 230 is not.
  EXPECT_EQ(ColorsAt({{0, 0}, {220, 0}, {230, 0}}), ".r.");
  EXPECT_EQ(graphic->builds, 1);

  // A new size changes the mesh itself and costs one build; at half scale it now spans 150 to 250.
  graphic->uiRect().set_size({200, 100});
  EXPECT_EQ(ColorsAt({{230, 0}}), "r");
  EXPECT_EQ(graphic->builds, 2);
}

}  // namespace
}  // namespace platform
