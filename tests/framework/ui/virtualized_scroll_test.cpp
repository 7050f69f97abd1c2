/*
 * Checks the list that shows a long source through a few reused row views, and the outline that
 * repeats a graphic's mesh around itself. The scroll tests spawn a 200 by 300 list with one row as
 * its child, and that row type also supplies the source. They then move the list by direct calls
 * or by a simulated finger and read the numbers on the active rows from the top down. The outline
 * test needs no scrolling and inspects the triangles of the finished mesh.
 */
#include "framework/ui/widgets/virtualized_scroll.h"

#include <algorithm>

#include "framework/ui/widgets/ui_outline2.h"
#include "platform/content/type_table.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"
#include "tests/framework/framework_test.h"
#include "tests/support/tap.h"

namespace {

using namespace Ondrix::UI;
using testing::ElementsAre;

std::vector<std::any> Numbers(int first, int count) {
  std::vector<std::any> numbers;
  for (int index = 0; index < count; ++index) numbers.push_back(first + index);
  return numbers;
}

class NumberRow : public VirtualizedScrollItemOf<int> {
 public:
  static void Describe(Type<NumberRow>& type) { type.Base<VirtualizedScrollItem>(); }

  // Static, so the rows share one source and one count, and both carry over between tests run in
  // the same process.
  static inline std::vector<std::any> source = Numbers(0, 100);
  static inline int updates = 0;
  int number = -1;

  // Lets the list fill itself without a call to ProvideSource. Refresh asks for it again, so a
  // test changes the list by replacing the static source first.
  std::optional<std::vector<std::any>> SourceProvider() override { return source; }
  void UpdateInfo(const int& info) override {
    number = info;
    ++updates;
  }
};

class VirtualizedScrollTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    types.Add<NumberRow>();
    // Two pixels to a canvas unit.
    options.width = 1080;
    options.height = 1920;
  }

  // The fields are pasted into the braces of the VirtualizedScroll entry, so they must be written
  // in flow style. The step gives the list a frame to create and fill its rows.
  void MakeList(const std::string& fields = "") {
    list = Spawn("{Canvas: {}, children: [{name: List, UiRect: {size: [200, 300]}, Image: {}, VirtualizedScroll: {" +
                 fields + "}, children: [{name: Row, NumberRow: {}}]}]}")
               ->GetComponentInChildren<VirtualizedScroll>();
    Step();
  }

  // From the top down.
  std::vector<Ref<NumberRow>> Rows() {
    std::vector<Ref<NumberRow>> rows = list->object().GetComponentsInChildren<NumberRow>();
    // Positions grow upwards, so y is negated to put the topmost row first.
    std::ranges::sort(rows, {}, [](Ref<NumberRow> row) { return -row->rectTransform()->position().y; });
    return rows;
  }
  std::vector<int> Shown() {
    std::vector<int> numbers;
    for (const Ref<NumberRow>& row : Rows()) numbers.push_back(row->number);
    return numbers;
  }

  // Upwards, by 15 units in each of three frames.
  void Flick() {
    // Each move of 30 pixels is 15 canvas units, so a flick drags the list by 45 units before the
    // release.
    Vector2 point = test::CentreOf(list->object());
    input::PressPointer(point);
    for (int frame = 0; frame < 3; ++frame) {
      Step();
      input::MovePointer(point += Vector2(0, 30));
    }
    input::ReleasePointer(point);
    Step();
  }

  Ref<VirtualizedScroll> list;
};

TEST_F(VirtualizedScrollTest, ASteadyScrollReusesItsViewsAndFillsEachRowOnce) {
  MakeList();
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
  // A row takes 60 units, so each call moves the list by exactly one row.
  for (int row = 0; row < 20; ++row) list->UpdateChilds(60);
  EXPECT_THAT(Shown(), ElementsAre(20, 21, 22, 23, 24, 25));
  // Six rows are in sight and one further child is not. After 20 moves the number of children has
  // not grown with the distance.
  EXPECT_EQ(list->transform().children().size(), 7u);
  // Six rows at the start and one new row for each of the 20 moves.
  EXPECT_EQ(NumberRow::updates, 26);
}

TEST_F(VirtualizedScrollTest, StopsAtItsEndsWithThePaddingInSight) {
  MakeList("padding: {left: 4, right: 6, top: 20, bottom: 30}");
  list->UpdateChilds(-50);
  // The move to -50 is held at the start, so the first row lies at the left and top padding. Its
  // width is 200 - 4 - 6 = 190.
  EXPECT_EQ(Rows().front()->rectTransform()->position(), Vector2(4, -20));
  EXPECT_EQ(Rows().front()->rectTransform()->size(), Vector2(190, 50));

  list->UpdateChilds(1e6f);
  EXPECT_EQ(Shown().back(), 99);
  // The last row's top edge: up from the bottom of the list at -300 by the padding of 30 and the
  // row's height of 50.
  EXPECT_EQ(Rows().back()->rectTransform()->position().y, -300 + 30 + 50);

  // Three rows at a pitch of 60 with this padding take about 220 of the 300 units, so there is
  // nothing to scroll and the position returns to 0.
  list->ProvideSource(Numbers(0, 3));
  list->UpdateChilds(100);
  EXPECT_EQ(list->position(), 0);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
}

TEST_F(VirtualizedScrollTest, NoViewKeepsShowingAnEarlierList) {
  MakeList();
  list->ProvideSource(Numbers(100, 50));
  EXPECT_THAT(Shown(), ElementsAre(100, 101, 102, 103, 104, 105));

  // Takes the first row out of sight, so that its view could still hold 100 when the source
  // changes. Scrolling back must fill it from the new source.
  list->UpdateChilds(60);
  NumberRow::source = Numbers(200, 50);
  list->Refresh();
  list->UpdateChilds(-60);
  EXPECT_THAT(Shown(), ElementsAre(200, 201, 202, 203, 204, 205));
}

TEST_F(VirtualizedScrollTest, FollowsTheFingerAndGlidesOnOnlyWithFriction) {
  MakeList("friction: 0");
  // Dragging and gliding must not depend on the time scale, so the whole test runs with it at 0.
  time::set_scale(0);
  Flick();
  Step(10);
  EXPECT_NEAR(list->position(), 45, 0.01f);

  list->friction = 5;
  Flick();
  StepSeconds(2);
  // 900 units a second, divided by the friction.
  const float rest = list->position();
  // Two flicks of 45 units, and a glide of 900 / 5 = 180 after the second one.
  EXPECT_NEAR(rest, 90 + 180, 1);
  Step(10);
  EXPECT_EQ(list->position(), rest);
}

using UIOutline2Test = test::FrameworkTest;

TEST_F(UIOutline2Test, DrawsARingOfTintedCopiesAndThenTheGraphic) {
  const Ref<SceneObject> object =
      Spawn("{UiRect: {size: 10}, Image: {}, UIOutline2: {sides: 4, outlineSize: 3, distance: [1, 0], color: red}}");
  std::vector<Vertex> stream;
  object->GetComponent<Graphic>()->mesh().ReadTriangles(stream);
  ASSERT_EQ(stream.size(), 5 * 6u);

  // Four sides give directions a quarter turn apart. Each offset is 3 units that way plus the
  // distance of (1, 0), such as (1 + 3, 0) for the first. The untouched graphic comes last, so it
  // is drawn over its copies.
  const Vector2 offsets[] = {{4, 0}, {1, 3}, {-2, 0}, {1, -3}, {0, 0}};
  for (int copy = 0; copy < 5; ++copy) {
    const Vertex& vertex = stream[copy * 6];
    // Each quad takes six vertices, and the first one is the corner at (-5, -5) of the centred 10
    // unit square. The tolerance allows for the rounding of the computed directions.
    EXPECT_LT(glm::distance(Vector2(vertex.position), Vector2(-5) + offsets[copy]), 0.001f) << copy;
    EXPECT_EQ(vertex.color, ToColor32(copy < 4 ? kRed : kWhite));
  }
}

}  // namespace
