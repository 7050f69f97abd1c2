/*
 * Runs the animators and the motion blur on spawned objects for a known time, then compares poses,
 * colours and pixels with values worked out by hand. A test describes its object as a text record,
 * lets frames pass, and only then reads the clock, because the last frame's pose depends on that
 * same time. The swings are an amplitude times a sine, added to the value the object started with.
 * The blur tests add a camera and a moving body and look at captured pictures.
 */
#include <fmt/format.h>

#include <cmath>

#include "framework/ui/animators/linear_animator.h"
#include "framework/ui/animators/rotation_animators.h"
#include "framework/ui/graphics/sprite_motion_blur.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "tests/framework/framework_test.h"
#include "tests/support/near.h"
#include "tests/support/pixels.h"

namespace {

using test::IsNear;

class AnimatorsTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    // Twice as wide as high, so that an orthographic camera with a half height of 5 sees 10 units
    // to either side.
    options.width = 200;
    options.height = 100;
  }

  // The time since the start, as the animators read it.
  static float Now() { return static_cast<float>(time::now()); }
};

TEST_F(AnimatorsTest, ALinearAnimatorSwingsAboutThePoseItStartedIn) {
  const Ref<SceneObject> object = Spawn(R"(
position: [3, 4, 5]
rotation: [0, 90, 0]
scale: 2
LinearAnimator: {unscaledTime: false, rotZ: true, rotZampl: 30, rotZfreq: 2, rotZphase: 0.5, rotZvelocity: 10,
                 sizeY: true, sizeYampl: 0.5, sizeYfreq: 3, posX: true, posXampl: 2, posXfreq: 1, posXphase: 1})");
  StepSeconds(0.5f);
  const float t = Now();
  const Transform& transform = object->transform();
  // The wave is added to the starting x of 3, so x stays between 1 and 5. The phase is added to
  // the time before the frequency multiplies it, as the rotation below shows with 2 * (0.5 + t).
  EXPECT_THAT(transform.localPosition(), IsNear(Vector3(3 + 2 * std::sin(1 + t), 4, 5)));
  EXPECT_THAT(transform.localScale(), IsNear(Vector3(2, 2 + 0.5f * std::sin(3 * t), 2)));
  // Turned about Z, after the rotation that it had.
  const Quaternion expected = FromEuler({0, 90, 0}) * FromEuler({0, 0, 30 * std::sin(2 * (0.5f + t)) + 10 * t});
  // A quaternion and its negative are the same rotation, so the dot product may come out as 1 or
  // -1.
  EXPECT_NEAR(std::abs(glm::dot(transform.localRotation(), expected)), 1, 1e-5f);
}

TEST_F(AnimatorsTest, ALocalClockStartsAtRandomWhileTheSharedOneKeepsThemInStep) {
  const std::string shared = "{LinearAnimator: {posX: true, posXampl: 1, posXfreq: 1}}";
  const std::string local = "{LinearAnimator: {localTime: true, posX: true, posXampl: 1, posXfreq: 1}}";
  const Ref<SceneObject> a = Spawn(shared), b = Spawn(shared), c = Spawn(local), d = Spawn(local);
  Step(3);
  EXPECT_EQ(a->transform().localPosition().x, b->transform().localPosition().x);
  EXPECT_NE(c->transform().localPosition().x, d->transform().localPosition().x);
  // The bound below leaves a second above the 10 of the random start for the three frames that
  // have already run.
  const float started = c->GetComponent<Ondrix::LinearAnimator>()->time;
  EXPECT_GE(started, 0);
  EXPECT_LT(started, 10 + 1);
  Step();
  EXPECT_NEAR(c->GetComponent<Ondrix::LinearAnimator>()->time - started, test::kFrameSeconds, 1e-5f);
}

TEST_F(AnimatorsTest, AnAnimatorWithEverySwitchOffLeavesItsObjectAlone) {
  for (const char* kind : {"LinearAnimator", "LinearAnimatior"}) {
    // In fmt, doubled braces stand for single ones and the bare pair takes the kind, so the text
    // ends in an empty record for that animator.
    const Ref<SceneObject> object =
        Spawn(fmt::format("{{position: [1, 2, 3], rotation: [10, 20, 30], {}: {{}}}}", kind));
    // Three different factors would also show an animator that wrote one scale to every axis.
    object->transform().set_localScale({1, 2, 3});
    Step(5);
    EXPECT_THAT(object->transform().localPosition(), IsNear(Vector3(1, 2, 3))) << kind;
    EXPECT_THAT(object->transform().localEulerAngles(), IsNear(Vector3(10, 20, 30), 1e-3f)) << kind;
    EXPECT_THAT(object->transform().localScale(), IsNear(Vector3(1, 2, 3))) << kind;
  }
}

TEST_F(AnimatorsTest, TheOlderAnimatorSetsItsAngleAndFadesSpritesAndGraphics) {
  const std::string waves =
      "realTime: false, rotZ: true, rotZampl: 10, rotZfreq: 1, posX: true, posXampl: 2, "
      "posXfreq: 1, alpha: true, alphaAmpl: 0.25, alphaFreq: 4, alphaPhase: 0.1";
  const Ref<SceneObject> swinging =
      Spawn("{position: [0, 7, 0], rotation: [40, 0, 15], SpriteRenderer: {}, LinearAnimatior: {" + waves + "}}");
  // An image gives its object a rectangle, which would hold its position.
  const Ref<SceneObject> fading = Spawn(
      "{children: [{name: Faded, SpriteRenderer: {color: '#ffffff80'}, Image: {}, LinearAnimatior: {" + waves + "}}]}");
  // The limits start on the wrong sides, so the first frame replaces both. At 60 frames a second,
  // 400 frames last about 6.7 seconds, a little more than the 6.28 of a full swing at frequency 1,
  // so both ends are reached.
  float lowest = 10, highest = -10;
  for (int frame = 0; frame < 400; ++frame) {
    Step();
    lowest = std::min(lowest, swinging->transform().localPosition().x);
    highest = std::max(highest, swinging->transform().localPosition().x);
    EXPECT_EQ(swinging->transform().localPosition().y, 7);
  }
  EXPECT_NEAR(lowest, -2, 1e-3f);
  EXPECT_NEAR(highest, 2, 1e-3f);
  const float t = Now();
  // The angle is whole: the tilt about X is gone.
  EXPECT_THAT(swinging->transform().localEulerAngles(),
              IsNear(Vector3(0, 0, Repeat(15 + 10 * std::sin(t), 360)), 1e-2f));

  const SceneObject& faded = fading->transform().Find("Faded")->object();
  // Both colours swing about the renderer's starting alpha, 0x80 or 128 of 255, although the image
  // was given no colour of its own.
  const float alpha = 128.0f / 255 + 0.25f * std::sin(4 * (0.1f + t));
  EXPECT_NEAR(faded.GetComponent<SpriteRenderer>()->color.a, alpha, 1e-3f);
  EXPECT_NEAR(faded.GetComponent<Image>()->color().a, alpha, 1e-3f);
  EXPECT_EQ(faded.GetComponent<Image>()->color().r, 1);
}

TEST_F(AnimatorsTest, TheNewerAnimatorFadesAGraphicWithoutASpriteAndNothingWithoutEither) {
  const Ref<SceneObject> object = Spawn("{Image: {color: '#00ff0088'}, LinearAnimator: {alpha: true, alphaAmpl: 0.5}}");
  // Has neither a sprite nor a graphic to fade. No value is read from it: its frames only have to
  // pass without trouble.
  Spawn("LinearAnimator: {alpha: true, alphaAmpl: 0.5}");
  Step(2);
  // With no frequency given the wave stays at zero, which leaves the alpha at its starting 0x88,
  // 136 of 255.
  EXPECT_NEAR(object->GetComponent<Image>()->color().a, 0x88 / 255.0f, 1e-3f);
  object->GetComponent<Ondrix::LinearAnimator>()->alphaFreq = 1;
  Step();
  // This animator was not told unscaledTime: false, so it reads the unscaled clock.
  const auto unscaled = static_cast<float>(time::unscaledNow());
  EXPECT_NEAR(object->GetComponent<Image>()->color().a, 0x88 / 255.0f + 0.5f * std::sin(unscaled), 1e-3f);
}

TEST_F(AnimatorsTest, StepsComeEveryPeriodOfUnscaledTimeAndAtMostOnceAFrame) {
  // The frequency counts steps in a second: at 2, one is due every half second, which is 30
  // frames. The first comes in the first frame.
  const Ref<SceneObject> object = Spawn("StepRotationAnimator: {stepAngle: 30, frequency: 2}");
  const auto angle = [&object] { return object->transform().localEulerAngles().z; };
  Step();
  EXPECT_NEAR(angle(), 30, 1e-3f);
  // Game time stands still from here, so the steps that still come must be timed by the unscaled
  // clock. After 29 frames the half second is one frame short, and the next frame brings the step.
  time::set_scale(0);
  Step(29);
  EXPECT_NEAR(angle(), 30, 1e-3f);
  Step();
  EXPECT_NEAR(angle(), 60, 1e-3f);
  Step(30);
  EXPECT_NEAR(angle(), 90, 1e-3f);

  // About 17 steps would be due in each frame, but only one is taken: three frames add 3 * 30 to
  // the 90 degrees and give 180.
  object->GetComponent<Ondrix::StepRotationAnimator>()->frequency = 1000;
  Step(3);
  EXPECT_NEAR(angle(), 180, 1e-3f);
}

TEST_F(AnimatorsTest, ALockedChildStaysUprightUnderATurningParent) {
  const Ref<SceneObject> parent = Spawn("{children: [{name: Child, position: [1, 0, 0], LockRotation: {}}]}");
  // The turn carries the child from (1, 0, 0) to (0, 1, 0). Only its rotation is locked, so it
  // moves with the parent and still stands upright.
  parent->transform().set_eulerAngles({0, 0, 90});
  Step();
  const Transform& child = *parent->transform().Find("Child");
  EXPECT_THAT(child.eulerAngles(), IsNear(Vector3(0), 1e-3f));
  EXPECT_THAT(child.position(), IsNear(Vector3(0, 1, 0)));
}

class MotionBlurTest : public AnimatorsTest {
 protected:
  void SetUp() override {
    AnimatorsTest::SetUp();
    WriteContent("sprites/Block.svg",
                 R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
    // Sees from x = -10 to 10.
    Spawn("{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 5, backgroundColor: '#000'}}");
    // Without gravity and drag the body keeps exactly the velocity it is given, on which the
    // places of the copies depend.
    ball = Spawn(R"(
position: [0, 0, 3]
SpriteRenderer: {sprite: Block, color: "#f00"}
RigidBody2D: {useGravity: false, drag: 0}
SpriteMotionBlur: {})");
    blur = ball->GetComponent<Ondrix::SpriteMotionBlur>();
    body = ball->GetComponent<RigidBody2D>();
  }

  // The red along the middle of a new picture, at these places of the world. The block is a unit wide.
  std::vector<int> RedsAt(std::initializer_list<float> places) {
    const Bitmap picture = drawing::Capture();
    std::vector<int> reds;
    // Turns a world x between -10 and 10 into a share of the picture's width: 0 gives 0.5 and 2
    // gives 0.6.
    for (const float x : places) reds.push_back(test::PixelAt(picture, (x + 10) / 20, 0.5f).r);
    return reds;
  }

  // Four units in a frame.
  void Throw() {
    body->velocity = {240, 0, 0};
    Step();
    // Puts the ball back where it began, so the copies lie about x = 0, while the body keeps its
    // velocity for the picture.
    ball->transform().set_position({0, 0, 3});
  }

  Ref<SceneObject> ball;
  Ref<Ondrix::SpriteMotionBlur> blur;
  Ref<RigidBody2D> body;
};

TEST_F(MotionBlurTest, AFastBodyIsDrawnAsFaintCopiesAlongItsWay) {
  Step();
  // At rest it draws once, where it stands, in place of its renderer.
  EXPECT_THAT(RedsAt({-2, -1, 0, 1, 2}), testing::ElementsAre(0, 0, 255, 0, 0));
  EXPECT_FALSE(ball->GetComponent<SpriteRenderer>()->enabled());

  // In three copies at -2, 0 and 2 from the body, each two thirds opaque.
  Throw();
  // Two thirds of 255 are 170, and two steps either way allow for rounding.
  const auto third = testing::AllOf(testing::Ge(168), testing::Le(172));
  EXPECT_THAT(RedsAt({-3, -2, -1, 0, 1, 2, 3}), testing::ElementsAre(0, third, 0, third, 0, third, 0));
  // The sprite's red does not go through the material, whose colour stays white.
  const Material& material = *blur->material;
  EXPECT_EQ(material.GetFloat("_MB"), 1);
  EXPECT_EQ(material.GetColor("_Color"), kWhite);

  // A kinematic body draws once, at full strength.
  body->set_isKinematic(true);
  // Given again after the switch, so the body has a speed at which it would be drawn as copies if
  // it were not kinematic.
  body->velocity = {240, 0, 0};
  EXPECT_THAT(RedsAt({-2, 0, 2}), testing::ElementsAre(0, 255, 0));
}

TEST_F(MotionBlurTest, ASlowBodyOrASingleShotDrawsOnceAndOnlyANewSpriteRebuilds) {
  Step();
  // No place is asked for: the picture is taken only because drawing is what builds the mesh.
  RedsAt({});
  const AssetRef<Mesh> first = blur->mesh();
  ASSERT_TRUE(first);
  // Two units a second are a thirtieth of a unit in a frame, too little to be split into copies.
  // The mesh is kept, since a change of speed does not rebuild it.
  body->velocity = {2, 0, 0};
  Step();
  EXPECT_THAT(RedsAt({-1, 0, 1}), testing::ElementsAre(0, 255, 0));
  EXPECT_EQ(blur->mesh(), first);

  // A single shot stays whole even at the speed that gave three copies above.
  blur->shotsCount = 1;
  Throw();
  EXPECT_THAT(RedsAt({-2, 0, 2}), testing::ElementsAre(0, 255, 0));

  // The copy looks the same but is another object, and that alone is enough to rebuild the mesh at
  // the next drawing.
  ball->GetComponent<SpriteRenderer>()->sprite = std::make_shared<Sprite>(*LoadAsset<Sprite>("Block"));
  RedsAt({});
  EXPECT_NE(blur->mesh(), first);
  EXPECT_EQ(blur->sprite, ball->GetComponent<SpriteRenderer>()->sprite);
}

}  // namespace
