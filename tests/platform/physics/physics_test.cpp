/*
 * Checks the physics world through what objects feel and where they end up. Make gives a spawned
 * object a Feeler, which writes down the trigger and collision messages it receives; Felt takes
 * and empties that record, so a check covers the time since the previous one. Moves and switches
 * made from outside are noticed in the following physics step. FixedStep runs one frame of 0.02
 * seconds for the tests that count steps, while Step and StepSeconds let longer motion play out.
 */
#include "platform/content/type_table.h"
#include "platform/physics/listeners.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace platform {
namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

class Feeler : public Component, public TriggerListener, public CollisionListener, public CollisionListener2D {
 public:
  static void Describe(Type<Feeler>& type) { type.Base<Component>(); }

  std::vector<std::string> Take() { return std::exchange(events_, {}); }

  void OnTriggerEnter(Collider& other) override {
    // Written down before the callback runs, so the entry stays even when the callback removes
    // objects.
    events_.push_back("enter " + other.name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { events_.push_back("exit " + other.name()); }
  void OnCollisionEnter(const Collision& collision) override {
    events_.push_back("hit " + collision.other->name());
    normal = collision.normal;
  }
  void OnCollisionExit(const Collision& collision) override { events_.push_back("left " + collision.other->name()); }
  void OnCollisionEnter2D(const Collision2D& collision) override { events_.push_back("2D " + collision.other->name()); }

  std::function<void(Collider&)> onEnter;
  int stays = 0;
  Vector3 normal;

 private:
  std::vector<std::string> events_;
};

class Physics : public test::EngineTest {
 protected:
  // Spawn can create a Feeler from text only when its type is registered.
  void Configure(EngineOptions&, TypeTable& types) override { types.Add<Feeler>(); }

  Ref<SceneObject> Make(const std::string& name, const std::string& fields) {
    const Ref<SceneObject> object = Spawn("{Feeler: {}, " + fields + "}");
    object->name = name;
    return object;
  }
  Ref<SceneObject> MakeGround() {
    return Make("Ground", "layer: Ground, position: [0, -10, 0], BoxCollider: {size: [900, 20, 900]}");
  }
  Ref<SceneObject> MakeHero() {
    return Make("Hero", "layer: Player, RigidBody: {isKinematic: true}, BoxCollider: {size: 2}");
  }

  void FixedStep() { engine->RunFrame(0.02f); }
  static std::vector<std::string> Felt(Ref<SceneObject> object) { return object->GetComponent<Feeler>()->Take(); }
  static RigidBody& BodyOf(Ref<SceneObject> object) { return *object->GetComponent<RigidBody>(); }
  static Vector3 PlaceOf(Ref<SceneObject> object) { return object->transform().position(); }
};

TEST_F(Physics, TeleportingAndEnablingEnterTriggersInTheNextStep) {
  const auto hero = MakeHero();
  const auto coin = Make("Coin", "position: [15, 0, 0], SphereCollider: {radius: 2, isTrigger: true}");
  // The nearest corner of the box is (13.2, 1.8), about 2.5 from the centre of the sphere and so
  // outside its radius of 2.
  hero->transform().set_position({12.2f, 2.8f, 0});  // only their bounds meet
  FixedStep();
  EXPECT_THAT(Felt(coin), IsEmpty());

  hero->transform().set_position({15, 0, 0});
  FixedStep();
  EXPECT_THAT(Felt(coin), ElementsAre("enter Hero"));
  EXPECT_THAT(Felt(hero), ElementsAre("enter Coin"));
  FixedStep();
  EXPECT_THAT(Felt(coin), IsEmpty());
  EXPECT_EQ(coin->GetComponent<Feeler>()->stays, 1);

  // Switching off and on between two steps still ends the old contact and begins a new one.
  coin->GetComponent<Collider>()->set_enabled(false);
  coin->GetComponent<Collider>()->set_enabled(true);
  FixedStep();
  EXPECT_THAT(Felt(coin), ElementsAre("exit Hero", "enter Hero"));

  hero->transform().set_position({});
  FixedStep();
  EXPECT_THAT(Felt(coin), ElementsAre("exit Hero"));
}

TEST_F(Physics, ATriggerFollowsTheTurnAndScaleOfItsAncestors) {
  const auto pivot =
      Spawn("{scale: 2, children: [{name: Arm, BoxCollider: {center: [0, 0, 4], size: [1, 1, 8], isTrigger: true}}]}");
  const auto hero = MakeHero();
  hero->transform().set_position({15, 0, 0});
  FixedStep();
  EXPECT_THAT(Felt(hero), IsEmpty());
  // Doubled by the pivot, the arm spans z 0 to 16 with a half-width of 1; the turn lays it along
  // x, where the hero covers 14 to 16.
  pivot->transform().Rotate({0, 90, 0});
  FixedStep();
  EXPECT_THAT(Felt(hero), ElementsAre("enter Arm"));
}

TEST_F(Physics, AListenerMayRemoveWhatIsStillToBeTold) {
  const auto hero = MakeHero();
  std::vector<Ref<SceneObject>> coins;
  for (const char* name : {"A", "B", "C", "D"}) coins.push_back(Make(name, "BoxCollider: {isTrigger: true}"));
  hero->GetComponent<Feeler>()->onEnter = [&](Collider& other) {
    if (other.name() != "A") return;
    coins[1]->SetActive(false);
    DestroyNow(coins[2]);
    // other belongs to A, so nothing may use it after this.
    DestroyNow(coins[0]);
  };
  Step(5);
  // B and C were touched in the same step but are gone before their turn, and the removed A sends
  // no exit.
  EXPECT_THAT(Felt(hero), ElementsAre("enter A", "enter D"));
}

TEST_F(Physics, LayersDecideWhatStopsAFall) {
  MakeGround();
  Make("Shelf", "position: [0, 15, 0], BoxCollider: {size: [900, 10, 900]}");
  const auto drop = [&](const std::string& layer, int x) {
    return Make(layer, "layer: " + layer + ", position: [" + std::to_string(x) +
                           ", 30, 0], RigidBody: {}, BoxCollider: {size: 2}");
  };
  const auto crate = drop("Default", 0), debris = drop("Debris", 10), twin = drop("Debris", 10);
  const auto preview = drop("Preview", 20);
  StepSeconds(3);

  // The shelf's top is at 20 and the ground's at 0, so a box of half-height 1 rests at 21 or 1.
  // Debris falls through the shelf, and the twins share one place because debris does not push
  // debris away.
  EXPECT_NEAR(PlaceOf(crate).y, 21, 0.2);
  EXPECT_NEAR(PlaceOf(debris).y, 1, 0.2);
  EXPECT_THAT(PlaceOf(debris), IsNear(PlaceOf(twin), 0.1f));
  EXPECT_LT(PlaceOf(preview).y, -100);
  const auto felt = Felt(debris);
  ASSERT_GE(felt.size(), 3u);
  // Further bounces may follow, so just the first three entries are compared.
  EXPECT_THAT(std::span(felt).first(3), ElementsAre("hit Ground", "left Ground", "hit Ground"));
  EXPECT_GT(debris->GetComponent<Feeler>()->normal.y, 0.99);
}

TEST_F(Physics, AFreedPieceTakesImpulsesAtOnceAndStopsWhenItIsKinematicAgain) {
  Spawn("PhysicsSettings: {gravity: [0, -10, 0]}");
  const auto piece = Make("Piece",
                          "layer: Debris, RigidBody: {isKinematic: true, mass: 2, maxAngularSpeed: 1, angularDrag: 0}, "
                          "BoxCollider: {size: 2}");
  RigidBody& body = BodyOf(piece);
  // Lost, because the body is still kinematic; the expected z below is 0.
  body.AddImpulse({0, 0, 99});
  body.set_isKinematic(false);
  body.AddImpulse({40, 20, 0});
  body.AddTorqueImpulse({0, 0, 80});
  StepSeconds(1);
  // Mass 2 turns the impulse into a speed of (20, 10), and gravity takes 10 / 2 from y in one
  // second. The spin is cut to 1 radian a second, hence about 57.3 degrees.
  EXPECT_THAT(PlaceOf(piece), IsNear(Vector3(20, 5, 0), 0.6f));
  EXPECT_NEAR(piece->transform().eulerAngles().z, kRadiansToDegrees, 2);

  body.set_isKinematic(true);
  piece->transform().ResetLocal();
  Step(5);
  EXPECT_EQ(PlaceOf(piece), Vector3());
  body.set_isKinematic(false);
  Step(5);
  // The speed from before the kinematic phase must not come back.
  EXPECT_EQ(PlaceOf(piece).x, 0);
}

TEST_F(Physics, NestedBodiesFlyEvenlyOnTheirOwnThroughReparentingAndTeleports) {
  const auto hat = Make("Hat", "position: [0, 5, 0], RigidBody: {useGravity: false}");
  const auto head = Make("Head", "scale: 2, RigidBody: {useGravity: false}");
  hat->transform().SetParent(head->transform());
  BodyOf(hat).velocity = {60, 0, 0};
  BodyOf(head).velocity = {0, 0, -30};
  BodyOf(head).angularVelocity = {3, 4, 5};
  Step(3);

  for (int frame = 0; frame < 24; ++frame) {
    if (frame == 12) hat->transform().SetParent(Spawn("position: [7, 7, 7]")->transform());
    const Vector3 before = PlaceOf(hat);
    Step();
    // 60 units a second are 1 a frame, whatever the moving and turning parent does, and also
    // across the change of parent at frame 12.
    EXPECT_THAT(PlaceOf(hat) - before, IsNear(kRight, 0.01f)) << frame;
  }

  hat->transform().set_position({-100, 0, 0});
  Step(10);
  EXPECT_THAT(PlaceOf(hat), IsNear(Vector3(-90, 0, 0), 1.5f));
}

TEST_F(Physics, ABoxWithoutASizeTakesTheBoundsOfTheMesh) {
  MakeGround();
  const auto piece = Make("Piece", "position: [0, 9, 0], scale: 2, RigidBody: {}");
  std::vector<MeshVertex> corners(2);
  corners[0].position = {-3, -2, -3};
  corners[1].position = {3, 0, 3};
  piece->AddComponent<MeshRenderer>()->mesh = std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 1});
  piece->AddComponent<BoxCollider>();
  StepSeconds(2);
  // The mesh reaches 2 below its origin, doubled by the scale to 4, so the piece rests with its
  // origin at 4.
  EXPECT_NEAR(PlaceOf(piece).y, 4, 0.2);
}

TEST_F(Physics, PlanarBodiesKeepTheirDepthAndMeetPlanarCollidersOnly) {
  MakeGround();
  // Depth plays no part between planar colliders, so a floor at z 700 catches a ball at z 3. Its
  // top is at -10, and the 3D ground above it lets the ball through.
  Make("Floor", "position: [0, -15, 700], BoxCollider2D: {size: [200, 10]}");
  const auto ball = Make("Ball", "position: [0, 5, 3], RigidBody2D: {}, CircleCollider2D: {radius: 1}");
  BodyOf(ball).AddImpulse({5, 0, 50});
  StepSeconds(2);
  EXPECT_NEAR(PlaceOf(ball).y, -9, 0.2);
  EXPECT_EQ(PlaceOf(ball).z, 3);
  EXPECT_THAT(Felt(ball), testing::Contains("2D Floor"));
}

}  // namespace
}  // namespace platform
