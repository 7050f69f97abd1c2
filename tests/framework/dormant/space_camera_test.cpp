/*
 * Tests the camera of a space on its own first, then under an operator that turns fingers, the
 * wheel and flights into movement. The fixture makes an enabled studio with a camera; Operate adds
 * the operator, and must run before any gesture. Fingers are placed in pixels and the results are
 * read in world units, so most expected numbers follow from the 96 pixels a unit takes up at a
 * view size of 5. Where a test zooms, that scale changes with it.
 */
#include "framework/dormant/spaces/space_camera.h"

#include <cmath>

#include "framework/dormant/spaces/camera_operator.h"
#include "framework/dormant/spaces/space.h"
#include "platform/content/type_table.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/system/application.h"
#include "tests/framework/dormant/space_fixture.h"
#include "tests/support/near.h"
#include "tests/support/pixels.h"

namespace Ondrix::Spaces {

struct Studio : Space {
  static void Describe(Type<Studio>& type) { type.Base<Space>(); }
  Routine Complete() override { co_return; }
};

namespace {

using Controls::ControlMode;
using test::IsNear;

// A box where a tap lands.
struct Buoy : SpacePhysicalItem, Controls::IClickable {
  Buoy() : SpacePhysicalItem("Stone") {}

  Vector2 position() const override { return SpacePhysicalItem::position(); }
  void OnClick(ControlMode) override { ++clicks; }
  bool IsAvaliableForClick(ControlMode) const override { return true; }

  int clicks = 0;
};

// The view stays within [-10, 10] on both axes and is pulled back within [-8, 8]; sizes are from 2 to 6, and ease
// to whole numbers.
struct Pen : CameraOperatorLimiter {
  // Reports whether the position had to be changed; cropped is filled either way.
  bool CropPosition(Vector2 position, Vector2& cropped, Vector2) override {
    cropped = glm::clamp(position, Vector2(-10), Vector2(10));
    return cropped != position;
  }
  Vector2 GetOffset(Vector2 position, Vector2) override {
    return position - glm::clamp(position, Vector2(-8), Vector2(8));
  }
  float CropZoom(float zoom) override { return std::clamp(zoom, 2.0f, 6.0f); }
  float GetZoomTarget(float zoom) override { return std::round(zoom); }
  // Remembers the camera without owning it, and sets a size above the largest one allowed, so that
  // the test can see it being cropped to 6.
  void SetupCamera(SpaceCamera& camera) override {
    setUp = &camera;
    camera.set_viewSize(8);
  }

  SpaceCamera* setUp = nullptr;
};

class SpaceCameraTest : public test::SpaceTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    SpaceTest::Configure(options, types);
    types.Add<Studio>();
  }

  void SetUp() override {
    SpaceTest::SetUp();
    studio = Space::Create<Studio>();
    studio->set_enabled(true);
    camera = studio->AddItem(std::make_unique<SpaceCamera>("Eye"));
  }

  // A camera operator under touch control, ready for fingers.
  void Operate(std::unique_ptr<CameraOperatorLimiter> limiter = {}) {
    // The platform is set before the operator is made, so that it starts with touch control.
    // Without an argument it is given an empty limiter and nothing bounds the view. The quarter of
    // a second lets it settle.
    application::set_platformKind(application::PlatformKind::Android);
    auto made = std::make_unique<CameraOperator>();
    made->set_limiter(std::move(limiter));
    cameraOperator = studio->AddItem(std::move(made));
    StepSeconds(0.25f);
  }

  // A pixel is 1/96 of a unit while the view is 5 high, and the screen's centre is the camera's.
  static constexpr Vector2 kCentre{270, 480};
  static constexpr float kUnit = 96;

  Ref<Studio> studio;
  Ref<SpaceCamera> camera;
  Ref<CameraOperator> cameraOperator;
};

TEST_F(SpaceCameraTest, TheCameraEasesTowardsItsTargetBeyondADeadZoneOrSnapsToIt) {
  const Ref<SpacePhysicalItem> target = studio->AddItem(std::make_unique<SpacePhysicalBody>());
  target->set_position({4, 2});
  target->set_direction(90);
  camera->target = target;
  // Without smoothing the camera lands on its goal in one frame.
  camera->smooth = 0;
  camera->offset = {1, 0};
  camera->forward = {1, 0};
  int moves = 0;
  camera->onMove.Add(Callback<Vector2>::Unowned([&](Vector2) { ++moves; }));
  Step();
  // Turned by 90 degrees, the forward {1, 0} becomes {0, 1}. The target at {4, 2}, less the offset
  // {1, 0} and that forward, gives {3, 1}.
  EXPECT_THAT(camera->position(), IsNear(Vector2(3, 1))) << "the target shows at the offset and the turned forward";
  EXPECT_THAT(camera->camera->transform().position(), IsNear(Vector3(3, 1, 0)));
  EXPECT_EQ(moves, 1);
  Step();
  // A frame in which the camera does not move must not call onMove.
  EXPECT_EQ(moves, 1);

  camera->smooth = 3;
  camera->offset = camera->forward = {0, 0};
  camera->set_position({5.2f, 2});
  // The gap is 1.2 and the dead zone 0.2, which leaves 1. A frame of 0.1 seconds at a smoothness
  // of 3 closes 0.3 of it, from 5.2 to 4.9.
  engine->RunFrame(0.1f);
  EXPECT_THAT(camera->position(), IsNear(Vector2(4.9f, 2)));
  camera->set_position({4.15f, 2});
  Step();
  EXPECT_THAT(camera->position(), IsNear(Vector2(4.15f, 2))) << "within the dead zone";

  // A frame longer than a third of a second closes the gap beyond the dead zone, and no more.
  camera->smooth = 100;
  // The share closed in a frame stops at the whole, so the camera lands on the dead zone's edge at
  // 4 + 0.2 and does not shoot past the target.
  camera->set_position({14, 2});
  Step();
  EXPECT_THAT(camera->position(), IsNear(Vector2(4.2f, 2)));
}

TEST_F(SpaceCameraTest, TheCameraZoomsByItsSizeAndKnowsItsEdges) {
  int zooms = 0;
  camera->onZoom.Add(Callback<float>::Unowned([&](float) { ++zooms; }));
  // Already 5 high, so nothing changes and onZoom stays silent.
  EXPECT_FALSE(camera->Zoom(5));
  EXPECT_TRUE(camera->Zoom(4));
  EXPECT_EQ(zooms, 1);
  // The size is half the height, and the screen is 9 to 16: 4 * 9 / 16 = 2.25.
  EXPECT_FLOAT_EQ(camera->viewSizeHorizontal(), 2.25f);
  // Setting an edge moves the camera and keeps its size: left at 0 puts the centre at 2.25, and
  // top at 10 puts it at 10 - 4 = 6.
  camera->set_Left(0);
  camera->set_Top(10);
  EXPECT_THAT(camera->position(), IsNear(Vector2(2.25f, 6)));
  EXPECT_FLOAT_EQ(camera->Right(), 4.5f);
  EXPECT_FLOAT_EQ(camera->Bottom(), 2);
  camera->set_viewSizeHorizontal(4.5f);
  EXPECT_FLOAT_EQ(camera->viewSize(), 8);

  camera->set_viewSize(10);
  const SpaceCamera::Discretor steps = camera->GetDiscretor();
  EXPECT_FLOAT_EQ(steps.scaledPeriod(), 1);
  // Values go up to the next whole fraction of 1: 0.3 to a third, 0.4 to a half, 0.75 to 1. Larger
  // ones stop at 1, and zero stays zero.
  const struct {
    float source, value;
  } kSteps[] = {{0.3f, 1.0f / 3}, {0.4f, 0.5f}, {0.75f, 1}, {5, 1}, {0, 0}};
  for (const auto& step : kSteps) EXPECT_FLOAT_EQ(steps.GetValue(step.source), step.value) << step.source;

  camera->set_enabled(false);
  EXPECT_FALSE(camera->Zoom(3));
  // Still one: the size setters used above do not report a zoom, and a disabled camera refuses it.
  EXPECT_EQ(zooms, 1);
}

TEST_F(SpaceCameraTest, APictureShowsWhatTheCameraSees) {
  const Ref<SpacePhysicalItem> stone = studio->AddItem(std::make_unique<SpacePhysicalBody>("Stone"));
  stone->set_position({1, 0});
  camera->set_viewSize(2);
  Step();
  const Bitmap picture = camera->TakePicture(64, 32);
  ASSERT_EQ(picture.width, 64);
  // Twice as wide as high, so it sees from -4 to 4.
  EXPECT_THAT(test::PixelAt(picture, 0.625f, 0.5f), test::IsColor("#f80"));
  EXPECT_THAT(test::PixelAt(picture, 0.25f, 0.5f), test::IsColor("#000"));
  // The texture used for the picture must not stay on the camera, or it would no longer draw to
  // the screen.
  EXPECT_FALSE(camera->camera->targetTexture);
}

TEST_F(SpaceCameraTest, OneFingerPansAndTheViewGlidesOnWhenItLetsGo) {
  Operate();
  EXPECT_TRUE(studio->context()->GetArgument<Controls::TouchControl>() == cameraOperator->controls.get());
  Vector2 finger = kCentre;
  input::PressPointer(finger, 0);
  Step();
  for (int frame = 0; frame < 5; ++frame) {
    finger.x += 0.1f * kUnit;
    input::MovePointer(finger, 0);
    Step();
  }
  EXPECT_THAT(camera->position(), IsNear(Vector2(-0.5f, 0))) << "the world stays under the finger";
  // The last move comes with the release, so the view still has speed when the finger leaves.
  finger.x += 0.1f * kUnit;
  input::ReleasePointer(finger, 0);
  Step();
  // A tenth of a unit in a thirtieth of a second is 3 units a second, and the glide has already
  // lost one frame's share of it.
  EXPECT_THAT(cameraOperator->velocity, IsNear(Vector2(-3 + 3 * test::kFrameSeconds, 0))) << "and that frame's loss";
  EXPECT_FALSE(cameraOperator->drag);

  StepSeconds(1);
  EXPECT_EQ(cameraOperator->velocity, Vector2(0));
  // Six moves of 0.1 give the 0.6. Slowing evenly from 3 to nothing in a second covers half of 3,
  // the 1.5.
  EXPECT_NEAR(camera->position().x, -0.6f - 1.5f, 0.06f) << "3 units a second, lost in a second";
}

TEST_F(SpaceCameraTest, OnlyAQuickShortTouchIsATap) {
  Operate();
  const Ref<Buoy> buoy = studio->AddItem(std::make_unique<Buoy>());
  buoy->set_position({1, 1});
  const Vector2 onBuoy = kCentre + Vector2(kUnit * 1.2f, kUnit);
  // Each touch starts from the same view. The second of waiting lets a glide run out, and both the
  // camera and the operator go back to the origin; if only one did, the buoy would no longer be
  // under the same pixel.
  const auto touch = [&](int holdFrames, Vector2 travel) {
    input::PressPointer(onBuoy, 0);
    Step(holdFrames);
    input::ReleasePointer(onBuoy + travel, 0);
    Step(2);
    StepSeconds(1);
    camera->set_position({});
    cameraOperator->position = {};
  };
  touch(1, {});
  EXPECT_EQ(buoy->clicks, 1);
  // 15 frames are half a second, too long for a tap. The next touch is short but travels 49
  // pixels, just over the limit of 48.
  touch(15, {});
  touch(1, {0, 49});
  EXPECT_EQ(buoy->clicks, 1);
  touch(1, {0, 40});
  EXPECT_EQ(buoy->clicks, 2) << "it moved less than 5% of the screen's height";
}

TEST_F(SpaceCameraTest, TwoFingersPinchAndTurnAboutTheirMiddle) {
  Operate();
  input::PressPointer(kCentre - Vector2(kUnit, 0), 0);
  input::PressPointer(kCentre + Vector2(kUnit, 0), 1);
  Step();
  EXPECT_TRUE(cameraOperator->drag);
  input::MovePointer(kCentre - Vector2(2 * kUnit, 0), 0);
  input::MovePointer(kCentre + Vector2(2 * kUnit, 0), 1);
  Step();
  // The fingers go from 2 units apart to 4, so the size halves from 5.
  EXPECT_FLOAT_EQ(camera->viewSize(), 2.5f) << "twice as wide apart";
  EXPECT_THAT(camera->position(), IsNear(Vector2(0), 1e-4f));
  input::ReleaseAll();
  Step(2);

  // With zooming off, the same two fingers can only pan and turn.
  cameraOperator->allowToZoom = false;
  const Vector2 middle = kCentre + Vector2(kUnit, 0);
  const Vector2 centre = camera->camera->ScreenToWorldPoint(Vector3(middle, 1));
  const float distance = glm::distance(Vector2(centre), camera->position());
  input::PressPointer(middle - Vector2(kUnit / 2, 0), 0);
  input::PressPointer(middle + Vector2(kUnit / 2, 0), 1);
  Step();
  // The left finger goes down and the right one up, so the line between them turns a quarter
  // counterclockwise. The camera turns the other way, to 270, and circles the middle at an
  // unchanged distance.
  input::MovePointer(middle - Vector2(0, kUnit / 2), 0);
  input::MovePointer(middle + Vector2(0, kUnit / 2), 1);
  Step();
  EXPECT_FLOAT_EQ(camera->viewSize(), 2.5f);
  EXPECT_NEAR(camera->direction(), 270, 1e-3);
  EXPECT_NEAR(glm::distance(Vector2(centre), camera->position()), distance, 1e-4f);
  Step();
  EXPECT_THAT(Vector2(camera->camera->ScreenToWorldPoint(Vector3(middle, 1))), IsNear(centre))
      << "it stays under the fingers";

  // Fingers that meet give no measure of a pinch.
  input::MovePointer(middle, 0);
  input::MovePointer(middle, 1);
  // Zooming is back on so that the zero distance really enters the pinch; the position and size
  // must stay finite.
  cameraOperator->allowToZoom = true;
  Step();
  EXPECT_TRUE(std::isfinite(camera->position().x) && std::isfinite(camera->viewSize()));

  input::ReleaseAll();
  Step();
  StepSeconds(0.3f);
  EXPECT_EQ(camera->direction(), 0) << "turned back upright";
}

TEST_F(SpaceCameraTest, TheWheelZoomsWhenZoomIsAllowedAndNeverToNothing) {
  Operate();
  // Switched only now, since Operate sets a touch platform.
  application::set_platformKind(application::PlatformKind::Desktop);
  // A wheel step is one unit of size: 5 - 2 = 3. Three more would make it 0, so that turn is
  // refused as a whole and not cut short.
  input::TurnWheel({0, -2});
  Step();
  EXPECT_FLOAT_EQ(camera->viewSize(), 3);
  input::TurnWheel({0, -3});
  Step();
  EXPECT_FLOAT_EQ(camera->viewSize(), 3) << "refused";
  cameraOperator->allowToZoom = false;
  input::TurnWheel({0, 1});
  Step();
  EXPECT_FLOAT_EQ(camera->viewSize(), 3);
}

TEST_F(SpaceCameraTest, ShowPositionFliesThereUnlessAGestureTakesOver) {
  Operate();
  // Size -1 keeps the present one. With the position unchanged too, no flight begins.
  cameraOperator->ShowPosition(cameraOperator->position, -1, 1);
  EXPECT_FALSE(cameraOperator->crop) << "there already";

  cameraOperator->ShowPosition({4, 0}, 2, 0.5f);
  StepSeconds(0.25f);
  // Half the time has passed, so both values are about halfway: 2 between 0 and 4, and 3.5 between
  // 5 and 2. The tolerance allows for whole frames.
  EXPECT_NEAR(camera->position().x, 2, 0.2f);
  EXPECT_NEAR(camera->viewSize(), 3.5f, 0.2f);
  StepSeconds(0.35f);
  EXPECT_THAT(camera->position(), IsNear(Vector2(4, 0)));
  EXPECT_FLOAT_EQ(camera->viewSize(), 2);

  cameraOperator->ShowPosition({-4, 0}, -1, 0);
  Step(2);
  EXPECT_THAT(camera->position(), IsNear(Vector2(-4, 0))) << "at once without a duration";

  cameraOperator->ShowPosition({4, 0}, -1, 1);
  Step();
  // The finger holds the world where it took it.
  input::PressPointer(kCentre, 0);
  Step(3);
  const Vector2 taken = camera->position();
  StepSeconds(0.5f);
  // The flight had most of its second left, so only the finger can have stopped it.
  EXPECT_THAT(camera->position(), IsNear(taken));
}

TEST_F(SpaceCameraTest, ALimiterKeepsTheViewInItsWorldAndPullsItBackSoftly) {
  auto pen = std::make_unique<Pen>();
  // Taken before ownership moves on. The object stays where it is, so the reference remains good
  // while the operator keeps its limiter.
  Pen& limiter = *pen;
  Operate(std::move(pen));
  EXPECT_EQ(limiter.setUp, camera.get());
  EXPECT_TRUE(limiter.camera() == camera);
  EXPECT_FLOAT_EQ(camera->viewSize(), 6) << "its size cropped";

  // Fast enough to reach the hard edge at 10 well within the half second.
  cameraOperator->velocity = {40, 0};
  StepSeconds(0.5f);
  EXPECT_LE(camera->position().x, 10);
  EXPECT_LE(cameraOperator->velocity.x, 0) << "nothing pushes on past the edge";
  StepSeconds(3);
  EXPECT_LT(camera->position().x, 8);
  // The pull ends inside the soft edge and does not throw the view across to the other side.
  EXPECT_GT(camera->position().x, -8);

  // 4.6 is within the limits, so it is accepted first, and GetZoomTarget then rounds it to 5.
  cameraOperator->Zoom(4.6f);
  StepSeconds(2);
  EXPECT_NEAR(camera->viewSize(), 5, 1e-3) << "eased to a whole size";
}

}  // namespace
}  // namespace Ondrix::Spaces
