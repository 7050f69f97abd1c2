/*
 * Checks small components that restyle or move scene objects (sorting layers, parallax tweens and
 * clips, random sprites, clip speed, forced rebuilds), and the path splitting of a tree folder.
 * The scene tests spawn objects from inline text, change public fields, run frames with Step and
 * read the components back. State carries over between the blocks of a test, so their order
 * matters. With the camera of AddCamera, a height y becomes (y + 10) / 20 of the screen, and the
 * parallax numbers follow from that.
 */
#include "framework/ui/animators/animation_speed.h"
#include "framework/ui/animators/parallax_animators.h"
#include "framework/ui/animators/ui_animation_issue.h"
#include "framework/ui/graphics/set_random_sprite.h"
#include "framework/ui/graphics/set_sorting_layer.h"
#include "framework/ui/widgets/tree_folder.h"
#include "platform/animation/clip_player.h"
#include "platform/content/type_table.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/trail_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "tests/framework/framework_test.h"
#include "tests/support/near.h"

namespace {

using test::IsNear;

class SceneDecorationsTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    options.width = 100;
    options.height = 200;
  }

  // Looks along +Z from -10, and sees from y = -10 at the bottom of the screen to 10 at its top.
  Ref<Camera> AddCamera() {
    return Spawn("{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 10}}")->GetComponent<Camera>();
  }
};

TEST_F(SceneDecorationsTest, SortingSettersPutTheRendererOfTheirKindInPlace) {
  const Ref<SceneObject> object = Spawn(R"(
MeshRenderer: {}
ParticleSystem: {}
TrailRenderer: {}
SpriteRenderer: {}
SetSortingLayer: {type: Trail, sorting: {layerID: 2, order: 7}}
Ondrix.SetSortingLayer: {sorting: {layerID: 1, order: -3}}
)");
  Step();
  // Asking for the base type finds the MeshRenderer, listed first, and that is the one the Ondrix
  // setter, given no type, wrote to.
  const Ref<Renderer> first = object->GetComponent<Renderer>();
  EXPECT_EQ(first->sortingLayerID, 1);
  EXPECT_EQ(first->sortingOrder, -3);
  EXPECT_EQ(object->GetComponent<TrailRenderer>()->sortingLayerID, 2);
  EXPECT_EQ(object->GetComponent<TrailRenderer>()->sortingOrder, 7);

  const Ref<::SetSortingLayer> setter = object->GetComponent<::SetSortingLayer>();
  // A type changed later takes effect through Refresh, which writes the same layer 2 and order 7
  // to the renderer now chosen.
  for (const auto type : {::SetSortingLayer::SortingLayerType::Particle, ::SetSortingLayer::SortingLayerType::Sprite}) {
    setter->type = type;
    setter->Refresh();
  }
  EXPECT_EQ(object->GetComponent<ParticleSystem>()->sortingOrder, 7);
  EXPECT_EQ(object->GetComponent<SpriteRenderer>()->sortingLayerID, 2);
  EXPECT_EQ(object->GetComponent<MeshRenderer>()->sortingOrder, -3);
}

TEST_F(SceneDecorationsTest, ATweenFollowsTheHeightOnTheScreenWithinItsTwoPoses) {
  AddCamera();
  // Off the origin, where the tween would hold.
  const Ref<SceneObject> pivot = Spawn("{position: [3, 0, 0]}");
  // The pivot at y = 0 is at 0.5 of the screen, so x should come out as 2, between 0 and 4. The
  // angles 350 and 10 meet across 0; a plain average would give 180.
  const Ref<SceneObject> object = Spawn(R"(
SpriteRenderer: {}
ParallaxTweenAnimator: {pivot: ~, position: true, startPosition: [0, 0, 0], endPosition: [4, 0, 0],
                        rotation: true, startRotation: 350, endRotation: 10, color: true, startColor: red, endColor: blue})");
  const Ref<ParallaxTweenAnimator> tween = object->GetComponent<ParallaxTweenAnimator>();
  tween->pivot = pivot->transform();
  Step();
  EXPECT_THAT(object->transform().localPosition(), IsNear(Vector3(0)));
  // The value before any evaluation, so the frame computed no height.
  EXPECT_EQ(tween->lastTime, -1000) << "nothing moves without a camera";

  // The camera is found by the name Spawned1, so AddCamera has to stay the first spawn of this
  // test.
  tween->SetCamera(scene::Find("Spawned1")->GetComponent<Camera>());
  Step();
  // Half way up the screen, half way between the poses, and the short way round.
  EXPECT_THAT(object->transform().localPosition(), IsNear(Vector3(2, 0, 0)));
  EXPECT_NEAR(DeltaAngle(object->transform().localEulerAngles().z, 0), 0, 1e-3f);
  EXPECT_EQ(object->GetComponent<SpriteRenderer>()->color, (Color{0.5f, 0, 0.5f, 1}));

  // While the height stays, nothing is applied again.
  object->transform().set_localPosition({9, 9, 9});
  Step();
  EXPECT_THAT(object->transform().localPosition(), IsNear(Vector3(9)));

  // Above the screen the end pose holds.
  pivot->transform().set_position({0, 20, 0});
  Step();
  // (20 + 10) / 20 = 1.5: lastTime keeps the unbounded height, and only the pose is limited.
  EXPECT_NEAR(tween->lastTime, 1.5f, 1e-5f);
  EXPECT_THAT(object->transform().localPosition(), IsNear(Vector3(4, 0, 0)));

  // Positions and rotations trade places, so the end is now x = 0 and 350 degrees, while endColor
  // stays blue.
  tween->Inverse();
  EXPECT_THAT(tween->endPosition, IsNear(Vector3(0)));
  EXPECT_EQ(tween->endRotation, 350);
  EXPECT_EQ(tween->endColor, (Color{0, 0, 1, 1}));
  // SetEnd and SetStart pose the object at once, without a frame; GetStartFromCurrent goes the
  // other way and reads the pose into the start.
  tween->SetEnd();
  EXPECT_THAT(object->transform().localPosition(), IsNear(Vector3(0)));
  object->transform().set_localPosition({1, 2, 3});
  tween->GetStartFromCurrent();
  EXPECT_THAT(tween->startPosition, IsNear(Vector3(1, 2, 3)));
  tween->SetStart();
  EXPECT_THAT(object->transform().localPosition(), IsNear(Vector3(1, 2, 3)));

  // Equal bounds make a step, not a division by zero.
  tween->start = tween->end = 0.5f;
  // The pivot is still at 1.5, beyond the shared bound of 0.5, so the step lands on 1.
  Step();
  EXPECT_EQ(tween->lastTime, 1);

  // A pivot that stands where `lastPosition` stays, the origin, holds the tween.
  tween->start = 0;
  tween->end = 1;
  pivot->transform().set_position({0, 0, 0});
  object->transform().set_localPosition({1, 2, 3});
  // At y = 0 the height would be 0.5, so a lastTime still at 1 shows that nothing was evaluated.
  Step();
  EXPECT_EQ(tween->lastTime, 1);
  EXPECT_THAT(object->transform().localPosition(), IsNear(Vector3(1, 2, 3)));
  pivot->transform().set_position({0, 5, 0});
  Step();
  EXPECT_NEAR(tween->lastTime, 0.75f, 1e-5f);
}

// The animator takes over the name of the player's clip and keeps the player disabled: the
// object's own height on the screen sets the clip's time, not the passing of frames.
TEST_F(SceneDecorationsTest, AParallaxAnimatorPosesItsClipByTheHeightUnbounded) {
  WriteContent("clips/Slide.yaml", "{wrap: Clamp, length: 2, tracks: {.: {position.x: {0: 0, 2: 4}}}}");
  const Ref<SceneObject> object = Spawn("{ClipPlayer: {clip: Slide}, ParallaxAnimator: {}}");
  const Ref<ParallaxAnimator> animator = object->GetComponent<ParallaxAnimator>();
  Step(3);
  EXPECT_EQ(animator->clipName, "Slide");
  EXPECT_FALSE(animator->anim->enabled());
  EXPECT_EQ(animator->_time, 0);

  animator->parallaxCamera = AddCamera();
  // (-5 + 10) / 20 = 0.25 of a clip of 2 seconds is second 0.5, where the track gives x = 1. The
  // clip moves only x, so the height that drives it stays.
  object->transform().set_position({0, -5, 0});
  Step();
  EXPECT_NEAR(animator->_time, 0.25f, 1e-5f);
  EXPECT_NEAR(object->transform().position().x, 1, 1e-4f);
  EXPECT_FALSE(animator->anim->enabled());

  // With linear off the height goes through the curve, which halves it here: 0.25 becomes 0.125.
  animator->linear = false;
  animator->curve = Curve({{0, 0}, {1, 0.5f}}, Curve::Shape::Linear);
  Step();
  EXPECT_NEAR(animator->_time, 0.125f, 1e-5f);

  // The clip's time goes past its end.
  animator->linear = true;
  object->transform().set_position({0, 20, 0});
  Step();
  EXPECT_NEAR(animator->_time, 1.5f, 1e-5f);
  EXPECT_NEAR(animator->anim->state("Slide").time, 3, 1e-4f);
}

// The list holds a single sprite, so the random pick has a known result.
TEST_F(SceneDecorationsTest, ARandomSpriteComesFromTheListAndAnEmptyListChangesNothing) {
  WriteContent("sprites/Dot.svg", "<svg width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\"/></svg>");
  const Ref<SceneObject> object = Spawn("{SpriteRenderer: {}, Image: {}, SetRandomSprite: {sprites: [Dot]}}");
  const Ref<SetRandomSprite> setter = object->GetComponent<SetRandomSprite>();
  for (int pick = 0; pick < 3; ++pick) {
    setter->Set();
    EXPECT_EQ(object->GetComponent<SpriteRenderer>()->sprite, LoadAsset<Sprite>("Dot"));
  }
  EXPECT_FALSE(object->GetComponent<Image>()->sprite());

  setter->target = SetRandomSprite::Target::Image;
  EXPECT_EQ(setter->component(), object->GetComponent<SpriteRenderer>()) << "the target is kept while it exists";
  // A new target is looked up only once the component in use is gone, so from here on Set works on
  // the Image.
  DestroyNow(object->GetComponent<SpriteRenderer>());
  setter->sprites.clear();
  setter->Set();
  EXPECT_FALSE(setter->sprite());
  setter->sprites = {LoadAsset<Sprite>("Dot")};
  setter->Set();
  EXPECT_EQ(object->GetComponent<Image>()->sprite(), LoadAsset<Sprite>("Dot"));

  const Ref<SetRandomSprite> lonely = Spawn("SetRandomSprite: {sprites: [Dot]}")->GetComponent<SetRandomSprite>();
  EXPECT_THROW(lonely->Set(), NullReferenceError);
}

TEST_F(SceneDecorationsTest, AClipRunsAtItsOwnSpeedAndOnUnscaledTimeWhenAsked) {
  // The clip moves x by one unit a second, so x reads as clip time. The offset is a fraction of
  // the length, 0.25 * 4 = 1, and speed 2 adds 1 in half a second. The test ends near x = 3,
  // before the loop would wrap at 4.
  WriteContent("clips/Slide.yaml", "{wrap: Loop, length: 4, tracks: {.: {position.x: {0: 0, 4: 4}}}}");
  const Ref<SceneObject> scaled = Spawn("{ClipPlayer: {clip: Slide}, AnimationSpeed: {speed: 2, offset: 0.25}}");
  const Ref<SceneObject> unscaled =
      Spawn("{ClipPlayer: {clip: Slide}, AnimationSpeed: {speed: 2, offset: 0.25, realTimeScale: true}}");
  Step();
  EXPECT_EQ(scaled->GetComponent<AnimationSpeed>()->state, "Slide");
  StepSeconds(0.5f);
  EXPECT_NEAR(scaled->transform().position().x, 1 + 2 * 0.5f, 0.05f);
  EXPECT_NEAR(unscaled->transform().position().x, 1 + 2 * 0.5f, 0.05f);

  time::set_scale(0);
  Step();
  const float still = scaled->transform().position().x, moving = unscaled->transform().position().x;
  StepSeconds(0.5f);
  EXPECT_EQ(scaled->transform().position().x, still);
  EXPECT_NEAR(unscaled->transform().position().x, moving + 1, 0.01f);
  // The player itself is off, so it is the AnimationSpeed that moves the clip on unscaled time.
  EXPECT_FALSE(unscaled->GetComponent<ClipPlayer>()->enabled());
}

// Counts its rebuilds.
struct Counted : Graphic {
  static void Describe(Type<Counted>& type) { type.Base<Graphic>(); }

  void PopulateMesh(VertexBuilder& builder) override {
    ++builds;
    Graphic::PopulateMesh(builder);
  }

  int builds = 0;
};

class AnimationIssueTest : public SceneDecorationsTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    SceneDecorationsTest::Configure(options, types);
    // Without this the spawn text could not name Counted as a component.
    types.Add<Counted>();
  }
};

TEST_F(AnimationIssueTest, AGraphicIsRebuiltEveryFrameWhileTheClipAboveItPlays) {
  WriteContent("clips/Wait.yaml", "{length: 0.1, tracks: {.: {scale: 1}}}");
  const Ref<SceneObject> root = Spawn(R"(
ClipPlayer: {clip: Wait}
children: [{name: Shown, UiRect: {size: 10}, Counted: {}, UIAnimationIssue: {layout: true}}])");
  Counted& counted = *root->transform().Find("Shown")->GetComponent<Counted>();
  // Gets the first build out of the way. mesh() builds only when the graphic is dirty, so it is
  // called after each frame to turn a request into a countable build.
  counted.mesh();
  const int first = counted.builds;
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    counted.mesh();
  }
  // One build for each frame; the three frames have to fit in the clip's 0.1 seconds.
  EXPECT_EQ(counted.builds, first + 3);
  StepSeconds(0.2f);
  // Takes up the last request left from the playing clip, so that the count is final.
  counted.mesh();
  const int settled = counted.builds;
  Step(3);
  counted.mesh();
  EXPECT_EQ(counted.builds, settled);
}

TEST(TreeFolderTest, AFullPathSplitsAtItsLastSlash) {
  Ondrix::HierarchyLists::TreeFolder folder;
  folder.set_fullPath("a/b/c");
  EXPECT_EQ(folder.path, "a/b");
  EXPECT_EQ(folder.name, "c");
  EXPECT_EQ(folder.fullPath(), "a/b/c");
  EXPECT_EQ(std::hash<Ondrix::HierarchyLists::TreeFolder>()(folder), std::hash<std::string>()("a/b/c"));
  // Without a slash everything goes into the name, and joining it again adds no leading slash.
  folder.set_fullPath("c");
  EXPECT_EQ(folder.path, "");
  EXPECT_EQ(folder.name, "c");
  EXPECT_EQ(folder.fullPath(), "c");
}

}  // namespace
