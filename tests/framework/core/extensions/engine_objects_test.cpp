/*
 * Exercises the helpers that act on scene objects: plane mapping, hierarchy searches, component
 * lookup, layout, clip sampling and the flattening of nested routines. The hierarchy tests share
 * one tree that SetUp builds anew for each test, and that some of them then change through
 * destruction, activation or added components. Search results are mostly compared as joined names,
 * so one string checks both which objects were found and in what order. The routine tests read
 * progress from a string that the coroutine bodies append to.
 */
#include "framework/core/extensions/engine_objects.h"

#include "framework/core/delayed_access.h"
#include "framework/core/extensions/other.h"
#include "framework/core/extensions/routines.h"
#include "framework/core/my_utils/my_utils.h"
#include "framework/core/values/side.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/framework/framework_test.h"

namespace {

using namespace Ondrix::Extensions;
using namespace ExtensionsEngine;
using ExtensionsIEnumerator::Collect;
using ExtensionsIEnumerator::Complete;
using Ondrix::Utilities::Asix2;
using Ondrix::Utilities::DelayedAccess;
using testing::ElementsAre;
using testing::FieldsAre;

// Names are joined without a separator, which stays readable because the tree uses one-letter
// names.
template <class T>
std::string Names(const std::vector<Ref<T>>& components) {
  std::string names;
  for (const Ref<T>& component : components) names += component->name();
  return names;
}

// The parentheses stand on either side of the wait, so an interrupted run shows as an unclosed
// "(". The string is written through a pointer and has to outlive the routine.
Routine Inner(std::string* trace) {
  *trace += "(";
  co_yield WaitForSeconds(2);
  *trace += ")";
}

// A full run leaves "()-()." behind. The yields mix waits, a latch and nested routines, so one
// routine serves the tests for completing, slicing and collecting.
Routine Outer(std::string* trace) {
  co_yield WaitForSeconds(1);
  co_yield Inner(trace);
  *trace += "-";
  co_yield Latch();
  co_yield Inner(trace);
  co_yield WaitForSeconds(3);
  *trace += ".";
}

class EngineHelpersTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // B is inactive and C occurs twice, once below B and once directly below R. That separates
    // searches that skip inactive branches from those that enter them, and depth-first order from
    // nearest-first.
    root = Spawn(R"(
name: R
UiRect: {size: [200, 100]}
children:
  - name: A
    children: [{name: B, active: false, UiRect: {}, children: [{name: C, Image: {}}]}]
  - {name: C, UiRect: {size: 10, position: [5, 5]}}
)")
               ->transform();
  }

  Ref<Transform> root;
};

TEST(VectorHelpersTest, PlanesMapBothWays) {
  // Each case holds a plane, the pair that {1, 2, 3} flattens to, and the vector that pair becomes
  // when lifted with 5 on the left-out axis. A value outside the enum gives zeros both ways.
  const std::tuple<Asix2, Vector2, Vector3> cases[] = {{Asix2::XY, {1, 2}, {1, 2, 5}},
                                                       {Asix2::XZ, {1, 3}, {1, 5, 3}},
                                                       {Asix2::YZ, {2, 3}, {5, 2, 3}},
                                                       {static_cast<Asix2>(7), {0, 0}, {0, 0, 0}}};
  for (const auto& [plane, flat, lifted] : cases) {
    EXPECT_EQ(To2D({1, 2, 3}, plane), flat);
    // The flag swaps the two flat coordinates, in flattening and in lifting alike.
    EXPECT_EQ(To2D({1, 2, 3}, plane, true), Vector2(flat.y, flat.x));
    EXPECT_EQ(To3D(flat, 5, plane), lifted);
    EXPECT_EQ(To3D({flat.y, flat.x}, 5, plane, true), lifted);
  }
}

TEST(VectorHelpersTest, AnglesRunCounterClockwiseAndResizingKeepsTheCentre) {
  EXPECT_EQ(Angle({0, -1}), 90);
  // With the flag the angle runs the full circle counter-clockwise from the positive x axis, so
  // straight down is 270. Without it the result is the smaller angle to that axis, 90.
  EXPECT_EQ(Angle({0, -1}, true), 270);
  EXPECT_EQ(Angle({-1, 0}), 180);
  EXPECT_EQ(Angle({-1, 0}, true), 180);
  EXPECT_EQ(Angle({0, 0}), 0);
  EXPECT_LT(glm::distance(Rotate({1, 0}, 90), Vector2(0, 1)), 1e-6f);
  EXPECT_LT(glm::distance(Rotate({1, 2}, 90), Vector2(-2, 1)), 1e-6f);
  EXPECT_EQ(WithMagnitude({0, -4}, 3), Vector2(0, -3));
  EXPECT_TRUE(IsEmpty(WithMagnitude({0, 0}, 3)));
  EXPECT_EQ(Resize({0, 0, 2, 2}, 4, 4), Rect(-1, -1, 4, 4));
  // The centre (1, 1) stays put, so the new corner is 1 - 4 / 2 = -1 and 1 - 6 / 2 = -2.
  EXPECT_EQ(Resize({0, 0, 2, 2}, 4, 6), Rect(-1, -2, 4, 6));
}

TEST_F(EngineHelpersTest, TheHierarchyIsSearchedDepthFirstWithoutItsRoot) {
  // Leaving out the inactive B also leaves out the C below it, so the C found here is the root's
  // own child.
  EXPECT_EQ(Names(AllChild(root, false)), "AC");
  EXPECT_EQ(Names(AndAllChild(root, true)), "RABCC");
  // Depth-first order reaches the C under A before the one directly under the root, and inactive
  // parents do not hide it.
  EXPECT_EQ(GetChildByName(root, "C")->object().Path(), "R/A/B/C");
  EXPECT_FALSE(GetChildByName(root, "R"));
  // Both slashes separate and empty segments are skipped. The failing paths below have no segment
  // at all, skip a level or differ in case.
  EXPECT_EQ(GetChildByPath(root, "/A//B\\C")->object().Path(), "R/A/B/C");
  for (const char* path : {"", "/\\", "B", "a"}) EXPECT_FALSE(GetChildByPath(root, path)) << path;
}

TEST_F(EngineHelpersTest, ChildrenGoAtOnceOrAtTheEndOfTheFrame) {
  const Ref<Transform> branch = root->Find("A");
  MyUtils::DestroyChilds(branch);
  // Destruction is deferred here, so B remains a child until the frame has been stepped.
  EXPECT_EQ(Names(branch->children()), "B");
  Step();
  EXPECT_EQ(Names(AllChild(root)), "AC");
  DestroyChilds(root, true);
  EXPECT_EQ(Names(AndAllChild(root)), "R");

  // Several siblings are needed, because a loop that removes from the list it walks would leave
  // some of them behind.
  for (int child = 0; child < 5; ++child) SceneObject::Create("Child")->transform().SetParent(root);
  DestroyChilds(root, true);
  EXPECT_TRUE(root->children().empty());
}

TEST_F(EngineHelpersTest, SetupFindsWhatIsActiveAndNothingOnADestroyedObject) {
  const Ref<Transform> branch = root->Find("A");
  Ref<UiRect> rect;
  EXPECT_TRUE(SetupComponent(root, rect));
  // B has a rectangle but is inactive, so the search from A finds nothing until B is switched on.
  EXPECT_FALSE(SetupChildComponent(branch, rect));
  branch->Find("B")->object().SetActive(true);
  EXPECT_FALSE(SetupComponent(branch->object(), rect));
  EXPECT_TRUE(SetupChildComponent(branch.get(), rect));
  EXPECT_EQ(rect->name(), "B");

  const Ref<ClipPlayer> added = GetOrAddComponent<ClipPlayer>(root);
  EXPECT_TRUE(added);
  EXPECT_EQ(GetOrAddComponent<ClipPlayer>(root->object()), added);

  // The reference is filled first so that the failed setup below can be seen to clear it.
  rect = root->GetComponent<UiRect>();
  DestroyNow(branch->object());
  EXPECT_FALSE(SetupComponent(branch, rect));
  EXPECT_FALSE(rect);
  EXPECT_FALSE(GetOrAddComponent<ClipPlayer>(branch));
}

TEST_F(EngineHelpersTest, TheGamesSearchesIncludeInactiveObjects) {
  using namespace MyUtils;
  std::vector<Ref<UiRect>> rects{root->Find("C")->GetComponent<UiRect>()};
  DestroyNow(root->Find("A/B/C")->object());
  FindComponentInChildAllRecursively(root, rects);
  EXPECT_EQ(Names(rects), "CB");
  // The upward search starts at B itself and appends to the list without dropping repeats: "CB"
  // gains B and R, while A has no rectangle to add.
  FindComponentInParentAllRecursively(root->Find("A/B"), rects);
  EXPECT_EQ(Names(rects), "CBBR");

  EXPECT_EQ(FindComponentInChildRecursively<UiRect>(root)->name(), "R");
  EXPECT_EQ(FindComponentInChildRecursively<UiRect>(root->Find("A"))->name(), "B");
  EXPECT_EQ(FindComponentInParentRecursively<UiRect>(root->Find("A"))->name(), "R");
  EXPECT_FALSE(FindComponentInParentRecursively<UiRect>(nullptr));

  ChangeLayersRecursively(root, "Preview");
  ExpectLoggedErrors(1);
  // An unknown layer name logs one error and leaves the layers set by the call before.
  ChangeLayersRecursively(root, "Nowhere");
  EXPECT_EQ(root->Find("A/B")->object().layer, Layer::Preview);
}

TEST_F(EngineHelpersTest, PlacingNeedsARectangle) {
  using MyUtils::RectTransformUtils::RectTransFillEntireScreen;
  const Ref<Transform> plain = root->Find("A");
  const Ref<Transform> panel = root->Find("C");
  SetRelPosition(panel, 1, 0.25f);
  // Relative positions become offsets from the parent's centre: (1 - 0.5) * 200 = 100 and (0.25 -
  // 0.5) * 100 = -25.
  EXPECT_EQ(panel->localPosition(), Vector3(100, -25, 0));
  plain->Find("B")->set_localPosition({1, 2, 3});
  // B has a rectangle but its parent A has none, and the root has no parent, so neither call has
  // anything to measure against and B stays where it was.
  SetRelPosition(plain->Find("B"), 1, 1);
  SetRelPosition(root, 1, 1);
  EXPECT_EQ(plain->Find("B")->localPosition(), Vector3(1, 2, 3));

  EXPECT_TRUE(RectTransFillEntireScreen(panel));
  EXPECT_FALSE(RectTransFillEntireScreen(plain->object()));
  EXPECT_FALSE(RectTransFillEntireScreen(Ref<Transform>()));
  // A plain transform throws, whereas an object without a rectangle and a null reference are
  // answered with false.
  EXPECT_THROW(RectTransFillEntireScreen(plain), std::bad_cast);
}

TEST_F(EngineHelpersTest, ASampledOrBrokenClipHoldsItsPose) {
  const auto player =
      Spawn("ClipPlayer: {clip: {tracks: {.: {position.x: {0: 4, 2: 8}}}}}")->GetComponent<ClipPlayer>();
  // The time is a fraction of the clip: 0.5 of two seconds lies midway between 4 and 8, hence 6.
  // Taken as seconds it would give 5.
  Sample(player, 0.5f);
  Step(5);
  EXPECT_EQ(player->transform().localPosition().x, 6);
  Break(player);
  Step(5);
  // Breaking returns the object to the clip's first pose and disables the player, so later frames
  // leave it there.
  EXPECT_EQ(player->transform().localPosition().x, 4);
  EXPECT_FALSE(player->enabled());
  EXPECT_THROW(Break(GetOrAddComponent<ClipPlayer>(root)), NullReferenceError);
}

TEST_F(EngineHelpersTest, InheritorsLeaveOutTheTypeItself) {
  const auto types = ExtensionsOther::FindInheritorTypes(typeid(Graphic));
  EXPECT_THAT(types, testing::Contains(&TypeOf<Image>()));
  EXPECT_THAT(ExtensionsOther::FindInheritorTypes(typeid(Transform)), testing::IsEmpty());
}

using RoutineHelpersTest = test::EngineTest;

TEST_F(RoutineHelpersTest, CompleteRunsNestedRoutinesInOneStepAndNeverWaits) {
  std::string trace;
  Routine whole = Complete(Outer(&trace));
  // Wrapping runs nothing yet; the body starts with the first Resume.
  EXPECT_EQ(trace, "");
  EXPECT_FALSE(whole.Resume());
  EXPECT_EQ(trace, "()-().");
}

TEST_F(RoutineHelpersTest, AGateCutsTheWorkOncePerOpening) {
  std::string trace;
  const auto gate = std::make_shared<DelayedAccess>(10);
  Routine sliced = Complete(Outer(&trace), gate);
  // The gate is open at first, so the run is cut at Outer's opening wait, before any text.
  // Breaking the gate opens it for one more cut, at Inner's wait. After that it stays shut and the
  // rest runs through.
  EXPECT_TRUE(sliced.Resume());
  EXPECT_EQ(trace, "");
  gate->Break();
  EXPECT_TRUE(sliced.Resume());
  EXPECT_EQ(trace, "(");
  EXPECT_FALSE(sliced.Resume());
  EXPECT_EQ(trace, "()-().");
}

TEST_F(RoutineHelpersTest, CollectLooksInsideTheRoutinesItDoesNotKeep) {
  std::string trace;
  // Routines of the requested type are kept and not run, so the trace lacks their parentheses.
  // When waits are requested instead, both Inner routines are entered and their waits appear in
  // place.
  EXPECT_EQ(Collect<Routine>(Outer(&trace)).size(), 2u);
  EXPECT_EQ(trace, "-.");
  EXPECT_THAT(Collect<WaitForSeconds>(Outer(&trace)),
              ElementsAre(FieldsAre(1), FieldsAre(2), FieldsAre(2), FieldsAre(3)));
}

}  // namespace
