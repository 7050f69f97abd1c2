/*
 * Checks the components that bring variety and motion to the scenery: random variants, layouts and
 * transforms, steady turning, wandering, baked sets of items, authoring tools and junctions of
 * splines. The scenes are written inline, and disabling and enabling an object stands for its
 * reuse. Where chance decides, a test repeats the draw until each outcome has had ample occasion,
 * or narrows the range until the result is known. Motion is checked against positions worked out
 * from speed and elapsed time.
 */
#include <set>

#include "game/gameplay/scenery/authoring.h"
#include "game/gameplay/scenery/auto_spawn_item.h"
#include "game/gameplay/scenery/random_move.h"
#include "game/gameplay/scenery/spline_steering.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "tests/game/game_test.h"
#include "tests/support/near.h"

namespace {

using test::IsNear;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

using Scenery = test::GameTest;

// Runs the enabling code of an object's components once more without spawning it anew.
void EnableAgain(Ref<SceneObject> object) {
  object->SetActive(false);
  object->SetActive(true);
}

// Joins the names of the direct children that are switched on, in sibling order. One string thus
// tells which are shown, how many and in what order: three children laid out as b, a, c give
// "bac".
std::string ShownChildren(Ref<SceneObject> object) {
  std::string names;
  for (const Ref<Transform> child : object->transform().children()) {
    if (child->object().activeSelf()) names += child->name();
  }
  return names;
}

TEST_F(Scenery, OneVariantShowsAndIsDrawnAgainAtEveryThirdEnabling) {
  // With no variants to choose from, the component must still wake without failing.
  Spawn("RandomEnable: {}");
  const auto variants = Spawn("{RandomEnable: {gos: [a, b, c]}, children: [{name: a}, {name: b}, {name: c}]}");
  std::set<std::string> seen;
  // The spawn was enabling 1, so the count goes on from 2.
  for (int enabling = 2; enabling < 100; ++enabling) {
    const std::string before = ShownChildren(variants);
    seen.insert(before);
    EnableAgain(variants);
    // A new draw comes at 3, 6, 9 and so on. It may pick the same variant again, so only the
    // enablings in between have a sure result. The loop sees 33 draws: the first one and those at
    // 3 to 96.
    if (enabling % 3 != 0) EXPECT_EQ(ShownChildren(variants), before) << enabling;
  }
  EXPECT_THAT(seen, ElementsAre("a", "b", "c"));
}

TEST_F(Scenery, GroundPiecesAreDealtAnewAndLaidOutInThatOrder) {
  const auto ground = Spawn(R"(
MyGrid: {cellWidth: 10}
RandomGround: {grid: ., lElement: [a, b, c]}
children: [{name: a}, {name: b}, {name: c}])");
  std::set<std::string> orders;
  for (int deal = 0; deal < 100; ++deal) {
    orders.insert(ShownChildren(ground));
    for (const Ref<Transform> piece : ground->transform().children()) {
      // The cell width is 10, so the pieces stand at 0, 10 and 20 by their new sibling order. This
      // is looked at straight after the enabling, without a step.
      ASSERT_EQ(piece->localPosition().x, 10 * piece->siblingIndex());
    }
    EnableAgain(ground);
  }
  // Three pieces can be ordered in 3 * 2 * 1 = 6 ways, and a hundred deals should bring up each of
  // them.
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Scenery, ACharacterAppearsByChanceOnItsParentsOrigin) {
  // The template has a position of its own so that the test can tell whether it is dropped when
  // the character is seated.
  WriteContent("templates/Prop.yaml", "{position: [1, 2, 3], scale: 2}");
  // Probabilities of 0 and 1 take the chance out of the result.
  const auto never = Spawn("RandomSpawnCharacter: {spawnProb: 0, characters: [Prop]}");
  const auto nobody = Spawn("RandomSpawnCharacter: {spawnProb: 1}");
  const auto own = Spawn("RandomSpawnCharacter: {spawnProb: 1, characters: [Prop]}");
  const auto seated = Spawn(R"(
RandomSpawnCharacter: {spawnProb: 1, characters: [Prop], parent: Seat}
children: [{name: Seat, position: [5, 0, 0]}])");
  Step(2);
  EXPECT_EQ(ShownChildren(never) + ShownChildren(nobody), "");
  EXPECT_EQ(ShownChildren(own), "Prop");
  // The character stands on the seat itself; with the template's position kept it would be at (6,
  // 2, 3).
  EXPECT_EQ(seated->transform().Find("Seat/Prop")->position(), Vector3(5, 0, 0));
}

TEST_F(Scenery, OnlyRangesWithAnIntervalChangeATransform) {
  // A range with equal ends and a single number both count as no range, so the object keeps its
  // scale of 3 and its upright position.
  const auto kept = Spawn("{scale: 3, RandomTransform: {scale: [2, 2], scaleX: 5, rotationZ: 40}}");
  EXPECT_EQ(kept->transform().localScale(), Vector3(3));
  EXPECT_THAT(kept->transform().up(), IsNear(kUp));

  const auto varied =
      Spawn("{scale: 3, RandomTransform: {scale: [2, 4], scaleX: [5, 5.01], scaleY: [7, 7.01], rotationZ: [10, 20]}}");
  // The ranges for x and y replace the starting 3, and the common factor then multiplies the three
  // axes. A factor of 2 gives about (10, 14, 6). As z has no range of its own, it shows the
  // factor: 3 times 2 to 4 is 6 to 12.
  const Vector3 size = varied->transform().localScale();
  EXPECT_THAT(size.z, AllOf(Ge(6), Le(12)));
  // Dividing by z takes the random factor out again and leaves 5, 7 and 3.
  EXPECT_THAT(size / size.z * 3.0f, IsNear(Vector3(5, 7, 3), 0.02f));
  EXPECT_THAT(varied->transform().eulerAngles().z, AllOf(Ge(10), Le(20)));
}

TEST_F(Scenery, ThingsTurnSwingAndHoldTheirBearingUnderATurningParent) {
  const auto swinging = Spawn("{position: [10, 0, 5], Rulemovement: {y_length: 3, y_speed: 2}}");
  const auto wheel = Spawn(R"(
AutoRotary: {vector: [0, 60, 0]}
children:
  - {name: World, FixedRotation: {isWorld: true, mode: LateUpdate, angle: [0, 180, 0]}}
  - {name: Local, FixedRotation: {mode: FixedUpdate, angle: [0, 90, 0]}}
  - {name: Watcher, TransformContrainLookUp: {targetdirection: [0, 0, -9]}})");
  StepSeconds(1.5f);
  // The height is 1.5 seconds at speed 2, which is just the full y_length of 3.
  EXPECT_THAT(swinging->transform().position(), IsNear(Vector3(10.5f, 3, 5), 0.05f));
  // The wheel has turned 60 degrees a second for 1.5 seconds, so by 90 degrees, from forward to
  // the right.
  EXPECT_THAT(wheel->transform().forward(), IsNear(kRight, 0.03f));
  for (const Ref<Transform> child : wheel->transform().children()) {
    // The three arrive at the same bearing in different ways: World holds 180 degrees whatever the
    // parent does, Local adds its 90 to the parent's 90, and Watcher looks along its given
    // direction.
    EXPECT_THAT(child->forward(), IsNear(-kForward, 0.03f)) << child->name();
  }
}

TEST_F(Scenery, AWandererRestsAnewWhereTheStartOfARunFindsIt) {
  const auto session = Spawn("SessionAssistant: {}")->GetComponent<SessionAssistant>();
  const std::string wanderer = "RandomMove: {waitTime: [1, 1], moveTime: [2, 2], limitX: [10, 11], limitY: [-5, -5]}";
  const Transform& place = Spawn(wanderer)->transform();
  // A second wanderer is switched off before the run starts, so the change of mode also meets one
  // that is not active.
  const auto hidden = Spawn(wanderer);
  // The rest lasts one second, so at 0.9 the wanderer has not moved.
  StepSeconds(0.9f);
  EXPECT_EQ(place.position(), Vector3(0));

  hidden->SetActive(false);
  // At 1.9 seconds it is 0.9 seconds into a move of 2, somewhere between the origin and its goal.
  StepSeconds(1);
  session->OnChangePlayMode(SessionAssistant::Mode::Playing);
  const Vector3 stop = place.position();
  EXPECT_NE(stop, Vector3(0));
  StepSeconds(0.9f);
  // The start of the run broke off the move and began a full rest, of which 0.9 seconds are over.
  EXPECT_EQ(place.position(), stop);

  session->OnChangePlayMode(SessionAssistant::Mode::Menu);
  // 3.2 seconds after the stop, one second of rest and two of moving are over and the next rest is
  // still going on. The change to the menu must not have begun the rest anew, or the goal would
  // not be reached yet.
  StepSeconds(2.3f);
  EXPECT_THAT(place.position(), IsNear(Vector3(10.5f, -5, 0), 0.5f));
}

TEST_F(Scenery, ABakedSetSpawnsAtItsMoment) {
  WriteContent("templates/x.yaml", "{}");
  const std::string set = "item: x, isBaked: true, isBakeRotation: false, lPos: [[1, 0, 0], [2, 0, 0]]";
  // Each text joins three looks: after the spawn, after a step, and after another enabling with a
  // step. A set is two items, "xx". OnEnable adds a second set at the second enabling, and Start
  // has nothing to show at the first look, hence the leading space.
  const std::pair<std::string, std::string> cases[] = {
      {"Awake", "xx xx xx"}, {"OnEnable", "xx xx xxxx"}, {"Start", " xx xx"}};
  for (const auto& [mode, expected] : cases) {
    const auto spawner = Spawn("AutoSpawnItem: {" + set + ", isBakeScale: false, mode: " + mode + "}");
    std::string history = ShownChildren(spawner);
    Step();
    history += " " + ShownChildren(spawner);
    EnableAgain(spawner);
    Step();
    EXPECT_EQ(history + " " + ShownChildren(spawner), expected) << mode;
  }
  EXPECT_THROW(Spawn("AutoSpawnItem: {" + set + "}"), ContentError) << "no scales were baked";
}

TEST_F(Scenery, BakingAndPreviewingKeepThePoses) {
  WriteContent("templates/Prop.yaml", "{}");
  for (const std::string isLocal : {"true", "false"}) {
    const auto spawner = Spawn("AutoSpawnItem: {item: Prop, itemParent: Draft, isLocalPosition: " + isLocal + R"(}
position: [100, 0, 0]
rotation: [0, 90, 0]
children: [{name: Draft, children: [{name: a, position: [0, 1, 2], rotation: [0, 90, 0], scale: 3}]}])");
    const auto set = spawner->GetComponent<AutoSpawnItem>();
    set->Bake();
    // Baking twice, like previewing twice below, must give the same as doing it once.
    set->Bake();
    EXPECT_EQ(ShownChildren(spawner), "");

    set->BakeItemPreview();
    set->BakeItemPreview();
    // A single name shows that the second preview replaced the first.
    ASSERT_EQ(ShownChildren(spawner), "Item Parent");
    const Ref<Transform> copy = set->itemParent->Find("Prop");
    // The spawner's turn of 90 degrees carries the local (0, 1, 2) to (2, 1, 0), and its position
    // adds 100. The two turns of 90 add up to 180, so the copy faces backward. Both settings of
    // isLocalPosition must end in this same pose.
    EXPECT_THAT(copy->position(), IsNear(Vector3(102, 1, 0)));
    EXPECT_THAT(copy->forward(), IsNear(-kForward));
    EXPECT_EQ(copy->localScale(), Vector3(3));
  }
}

TEST_F(Scenery, AuthoringToolsActOnTheDescendants) {
  const auto row = Spawn(R"(
MakeCurveTrans: {maxH: 10, curve: {shape: Linear, keys: [[0, 1], [6, -2]]}}
RemoveAllColliderInChild: {}
BoxCollider: {}
children:
  - {name: a, BoxCollider: {}}
  - {name: b, children: [{name: c, active: false, SphereCollider: {}}]}
  - {name: d, position: [7, 8, 9]})");
  row->GetComponent<RemoveAllColliderInChild>()->RemoveCollider();
  // The collider of the switched-off grandchild goes too, while the one on the object itself
  // stays.
  EXPECT_THAT(row->GetComponentsInChildren<Collider>(Inactive::Include), ElementsAre(row->GetComponent<Collider>()));

  const auto shaper = row->GetComponent<MakeCurveTrans>();
  shaper->MakeTrans();
  // The line falls by one half per unit: it is 0.5 at 1 and -0.5 at 3. Times maxH 10, this gives
  // the heights 5 for a and -5 for d.
  EXPECT_THAT(row->transform().Find("a")->position(), IsNear(Vector3(0, 5, 0)));
  EXPECT_THAT(row->transform().Find("d")->position(), IsNear(Vector3(7, -5, 9)));
  shaper->curve = Curve::Constant(0);
  shaper->MakeTrans();
  // The height is set and not added, or d would still be at -5. Its x and z are left alone.
  EXPECT_EQ(row->transform().Find("d")->position(), Vector3(7, 0, 9));
}

// A road from the west meets a line from south to north. Its north end joins the far end of a spur.
constexpr const char* kJunction = R"(
MyConnectGroup: {directionArrow: Arrow, tweenTime: 0.2}
children:
  - {name: Arrow}
  - name: Road
    children:
      - {name: West, position: [-10, 0, 1], SplinePoint: {}}
      - {name: Gate, position: [0, 0, 1], SplinePoint: {connected: [Middle]}, MySplineConnectItem: {group: ../..}}
  - name: Line
    children:
      - {name: South, position: [0, -10, 1], SplinePoint: {}}
      - {name: Middle, position: [0, 0, 1], SplinePoint: {connected: [Gate]}, MySplineConnectItem: {group: ../..}}
      - {name: North, position: [0, 10, 1], SplinePoint: {connected: [Joint]}}
  - name: Spur
    children:
      - {name: East, position: [10, 10, 1], SplinePoint: {}}
      - {name: Joint, position: [0, 10, 1], SplinePoint: {}}
  - {name: Cart, active: false, SplineFollower: {point: West, speed: 10, selector: .}, MySplineConnectSelector: {}})";

TEST_F(Scenery, FollowersTakeAJunctionsRoutesInTurnAndTheUsualOneElsewhere) {
  Transform& junction = Spawn(kJunction)->transform();
  const Ref<Transform> arrow = junction.Find("Arrow");
  // The cart in the scene stays switched off as a pattern, and each call sends a fresh copy from
  // West. After 1.5 seconds at speed 10 it has gone 15 units, 10 to the junction and 5 beyond. Two
  // more seconds are enough to reach the end of either route.
  const auto sendCart = [&] {
    const Ref<SceneObject> cart = Instantiate(junction.Find("Cart")->object());
    cart->SetActive(true);
    StepSeconds(1.5f);
    const Vector3 pastJunction = cart->transform().position();
    StepSeconds(2);
    return std::vector{pastJunction, cart->transform().position()};
  };
  // The way north goes on over the joint into the spur and ends at East, against the order in
  // which the spur lists its points.
  const auto north = ElementsAre(IsNear(Vector3(0, 5, 1), 0.2f), IsNear(Vector3(10, 10, 1)));
  const auto south = ElementsAre(IsNear(Vector3(0, -5, 1), 0.2f), IsNear(Vector3(0, -10, 1)));
  EXPECT_FALSE(arrow->object().activeSelf());
  EXPECT_THAT(sendCart(), north) << "without a sequence";

  const auto middle = junction.Find("Line/Middle")->GetComponent<MySplineConnectItem>();
  // Two calls make up a sequence: the first cart goes backward to South, the next forward to
  // North, and then it begins again.
  middle->SetSegment(SplineDirection::Backward);
  middle->SetSegment(SplineDirection::Forward);
  arrow->object().SetActive(true);
  EXPECT_THAT(sendCart(), south);
  EXPECT_EQ(arrow->position(), Vector3(0, 0, 1));
  // The arrow's right side already points along the way the next cart will take, north here,
  // although this cart went south.
  EXPECT_THAT(arrow->right(), IsNear(kUp));
  EXPECT_TRUE(arrow->object().activeSelf());

  EXPECT_THAT(sendCart(), north);
  EXPECT_THAT(arrow->right(), IsNear(-kUp));
  EXPECT_FALSE(arrow->object().activeSelf());
  // The third cart gets the first route again.
  EXPECT_THAT(sendCart(), south);
}

}  // namespace
