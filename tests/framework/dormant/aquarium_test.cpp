/*
 * Runs a small tank as a player would meet it: a space builds its items, links them, and is then
 * watched through captured pixels and simulated fingers. Complete and Deserialize both fill the
 * tank and then call Connect, which points the camera at the first fish and the operator's touch
 * at TakeOver. The camera's target decides who leads: the fish while it is set, the fingers once
 * it is empty, and OnUpdate sets it again after a tap. The test runs these stages in order, each
 * starting from the view the last one left.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/core/extensions/engine_objects.h"
#include "framework/dormant/spaces/camera_operator.h"
#include "framework/dormant/spaces/space.h"
#include "framework/serialization/serializator.h"
#include "platform/content/type_table.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/system/application.h"
#include "tests/framework/framework_test.h"
#include "tests/support/near.h"
#include "tests/support/pixels.h"

namespace Ondrix::Spaces {

// Swims along its direction, and turns round at the walls of the tank.
struct Fish : SpacePhysicalItem, Jobs::ISelfUpdate {
  static void Describe(Type<Fish>& type) { type.Base<SpacePhysicalItem>().Base<Jobs::ISelfUpdate>(); }

  Fish() : SpacePhysicalItem("Fish") {}

  void UpdateFrame(Jobs::Updater&) override {
    // The product is positive only when the fish moves away from the middle. At 9.1 heading right
    // it turns to 180; in the next frame it may still be past the wall, but the product is now
    // negative, so it does not flip back and get stuck there.
    const bool isHeadingOut = Extensions::ExtensionsEngine::Rotate({1, 0}, direction()).x * position().x > 0;
    if (std::abs(position().x) > kWall && isHeadingOut) set_direction(direction() + 180);
    // Set after the turn, so that the new heading counts in the same frame.
    set_velocity(Extensions::ExtensionsEngine::Rotate({kSpeed, 0}, direction()));
  }

  static constexpr float kWall = 9;
  static constexpr float kSpeed = 1.5f;
};

// A tap on it sends the camera after the first fish again.
struct Buoy : SpacePhysicalItem, Controls::IClickable {
  static void Describe(Type<Buoy>& type) { type.Base<SpacePhysicalItem>(); }

  Buoy() : SpacePhysicalItem("Buoy") {}

  // The base is named because a plain position() would call this override again without end.
  Vector2 position() const override { return SpacePhysicalItem::position(); }
  // Only counts; Aquarium::OnUpdate notices that the number has changed.
  void OnClick(Controls::ControlMode) override { ++clicks; }
  bool IsAvaliableForClick(Controls::ControlMode) const override { return true; }

  int clicks = 0;
};

// The glass: the view's centre stays within 12 by 8 units of the middle, and is pulled back within 10 by 6.
struct Glass : CameraOperatorLimiter {
  // Always fills cropped and returns whether it had to change anything: {13, 0} gives {12, 0} and
  // true, {5, 5} comes back as it is with false.
  bool CropPosition(Vector2 position, Vector2& cropped, Vector2) override {
    cropped = glm::clamp(position, -kHard, kHard);
    return cropped != position;
  }
  // How far the view is past the soft edge, with its sign, and zero inside it: {11, -7} gives {1,
  // -1}.
  Vector2 GetOffset(Vector2 position, Vector2) override { return position - glm::clamp(position, -kSoft, kSoft); }
  float CropZoom(float zoom) override { return std::clamp(zoom, 2.0f, 8.0f); }
  // The target is the size itself, so there is nothing for the zoom to ease towards.
  float GetZoomTarget(float zoom) override { return zoom; }
  void SetupCamera(SpaceCamera& camera) override { camera.smooth = 3; }

  static constexpr Vector2 kHard{12, 8};
  static constexpr Vector2 kSoft{10, 6};
};

// A tank of fish behind glass: the camera follows the first fish until a finger takes it over, and a tap on the buoy
// gives it back to the fish.
struct Aquarium : Space {
  static void Describe(Type<Aquarium>& type) { type.Base<Space>(); }

  // Everything is added before Connect, which looks the items up in the context. Nothing is
  // awaited; co_return is what makes this a coroutine.
  Routine Complete() override {
    Add<SpacePhysicalBody>("Sand", {0, -4.6f});
    for (const float x : {-8.0f, -3.5f, -1.2f, 2.5f, 6.0f, 8.5f}) Add<SpacePhysicalBody>("Weed", {x, -3.2f});
    // The first entry is the one the camera follows, as Connect takes the fish that the context
    // gives first. Directions are in degrees: 0 swims right, 180 left.
    const struct {
      Vector2 position;
      float direction;
    } kFish[] = {{{0, 1}, 0}, {{-3, -1.5f}, 180}, {{5, 3.2f}, 0}};
    // The empty name keeps the body that the item's constructor chose.
    for (const auto& fish : kFish) Add<Fish>("", fish.position)->set_direction(fish.direction);
    Add<SpacePhysicalItemLinked>("Bubbles", {});
    Add<Buoy>("", {2, 3.5f});
    Add<SpaceCamera>("Eye", {});
    auto made = std::make_unique<CameraOperator>();
    // The limiter is attached before the operator joins the space.
    made->set_limiter(std::make_unique<Glass>());
    AddItem(std::move(made));
    Connect();
    co_return;
  }

  // The base reads the items first, since the lines after it look them up. The limiter and the
  // links between items are then made anew, just as Complete makes them.
  void Deserialize(const Serialization::Reader& reader) override {
    Space::Deserialize(reader);
    context()->Get<CameraOperator>()->set_limiter(std::make_unique<Glass>());
    Connect();
  }

  // Name and position are set while the item is still owned here, so it joins the space already in
  // its place. Ownership passes to the space, and the caller keeps only a Ref.
  template <class Item>
  Ref<Item> Add(std::string body, Vector2 position) {
    auto item = std::make_unique<Item>();
    if (!body.empty()) item->bodyName = std::move(body);
    item->set_position(position);
    return AddItem(std::move(item));
  }

  // Needs a camera, an operator, a linked item and a fish in the context, as it uses them without
  // a check. It points the camera at the fish even when the stored tank had been taken over by a
  // finger.
  void Connect() {
    camera = context()->Get<SpaceCamera>();
    cameraOperator = context()->Get<CameraOperator>();
    camera->target = context()->Get<Fish>();
    context()->Get<SpacePhysicalItemLinked>()->Link(context()->Get<Fish>());
    cameraOperator->controls->onTouchBegin = Callback<Controls::TouchStory&>(this, &Aquarium::TakeOver);
  }

  // Runs when a touch begins. Clearing the target stops the following, and the operator starts
  // from where the camera is now; with its own older position the view would jump.
  void TakeOver(Controls::TouchStory&) {
    camera->target = {};
    cameraOperator->position = camera->position();
  }

  void OnUpdate() override {
    const Ref<Buoy> buoy = context()->Get<Buoy>();
    // The exchange stores the new count and returns the old one. On the first tap it returns 0
    // against 1 and the fish is targeted; a frame later it returns 1 against 1 and a finger may
    // keep the camera.
    if (std::exchange(followedClicks, buoy->clicks) != buoy->clicks) camera->target = context()->Get<Fish>();
  }

  Ref<SpaceCamera> camera;
  Ref<CameraOperator> cameraOperator;
  int followedClicks = 0;
};

namespace {

using test::IsColor;
using test::IsNear;

// Both colours go into the templates and are looked for in the picture, so the two cannot drift
// apart.
constexpr const char* kWater = "#1d5fa0";
constexpr const char* kFishColour = "#ff8c1a";

class AquariumTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    types.Add<Aquarium>().Add<Fish>().Add<Buoy>();
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    // Passed through fmt::format, so literal braces are doubled; the templates further down that
    // are written directly have single ones.
    WriteContent("templates/Tank/Eye.yaml", fmt::format(R"(
name: Eye
SpaceMonitorObject: {{}}
Camera: {{orthographic: true, orthographicSize: 5, clearMode: Color, backgroundColor: '{}'}}
)",
                                                        kWater));
    // The smaller parts lie off the centre, so the pixel at the fish's own position shows the
    // body's colour. That is the pixel the test samples.
    WriteContent("templates/Tank/Fish.yaml", fmt::format(R"(
name: Fish
SpaceMonitorObject: {{}}
children:
  - name: Look
    position: [0, 0, 2]
    MeshRenderer:
      mesh:
        - {{box: [1.3, 0.8, 0.5], bevel: 0.15, color: '{}', glow: true}}
        - {{box: [0.55, 0.55, 0.2], at: [-0.75, 0, 0], rotation: [0, 0, 45], color: '#e0521b', glow: true}}
        - {{box: 0.26, at: [0.33, 0, -0.3], color: '#ffffff', glow: true}}
        - {{box: 0.13, at: [0.37, 0, -0.4], color: '#1b1b2e', glow: true}}
)",
                                                         kFishColour));
    WriteContent("templates/Tank/Buoy.yaml", R"(
name: Buoy
SpaceMonitorObject: {}
children:
  - name: Look
    position: [0, 0, 2]
    MeshRenderer:
      mesh:
        - {sphere: 1, sides: 16, color: '#e8383d', glow: true}
        - {box: [1.02, 0.26, 0.3], at: [0, 0, -0.4], color: '#ffffff', glow: true}
)");
    WriteContent("templates/Tank/Bubbles.yaml", R"(
name: Bubbles
SpaceMonitorObject: {}
children:
  - name: Look
    position: [0, 0, 2]
    MeshRenderer:
      mesh:
        - {sphere: 0.22, at: [0.1, 0.65, 0], color: '#d8f0ff', glow: true}
        - {sphere: 0.3, at: [-0.15, 1.15, 0], color: '#d8f0ff', glow: true}
        - {sphere: 0.18, at: [0.2, 1.7, 0], color: '#d8f0ff', glow: true}
)");
    // The depths set what covers what: sand at 4, weed at 3, and fish, bubbles and buoy at 2,
    // nearest to the camera.
    WriteContent("templates/Tank/Sand.yaml", R"(
name: Sand
SpaceMonitorObject: {}
children: [{name: Look, position: [0, 0, 4], MeshRenderer: {mesh: [{box: [40, 2, 1], color: '#e9c98a', glow: true}]}}]
)");
    WriteContent("templates/Tank/Weed.yaml", R"(
name: Weed
SpaceMonitorObject: {}
children:
  - name: Look
    position: [0, 0, 3]
    MeshRenderer: {mesh: [{box: [0.3, 1.8, 0.3], color: '#2f9e44', glow: true}, {box: [0.3, 1.2, 0.3], at: [0.35, -0.3, 0], color: '#40c057', glow: true}]}
)");
    // Each name becomes an entry such as {item: {Template: Tank/Eye}}, which lets the items find
    // their bodies by name.
    std::string items;
    for (const char* name : {"Eye", "Fish", "Bubbles", "Buoy", "Sand", "Weed"})
      items += fmt::format("{{item: {{Template: Tank/{}}}}}, ", name);
    WriteContent("assets/Ondrix.ContentManager.AssetManager.yaml", "aItems: [" + items + "]");
    // The order matters: the content is written before the launch, and the platform is a touch one
    // before the tank makes its camera operator.
    Launch();
    application::set_platformKind(application::PlatformKind::Android);
    Space::Show<Aquarium>();
    aquarium = Space::all().front().As<Aquarium>();
    StepSeconds(0.5f);
  }

  // Where a point of the tank is on the screen.
  static Vector2 OnScreen(const Aquarium& tank, Vector2 world) {
    // 2 is the depth at which the fish and the buoy have their looks.
    return tank.camera->camera->WorldToScreenPoint(Vector3(world, 2));
  }
  // Cuts the point down to whole pixels, so it has to lie within the picture.
  static Color32 PixelAt(const Bitmap& picture, Vector2 point) {
    return picture.at(static_cast<int>(point.x), static_cast<int>(point.y));
  }

  // The finger lets go 10 pixels on, in a frame, so that the view glides on.
  void Drag(Vector2 from, Vector2 by, int frames) {
    // The press gets a frame of its own, then the path is split evenly. From x 270 by -400 in 4
    // frames the finger is at 170, 70, -30 and -130, and lets go at -140. The travel must not be
    // zero, since its direction is normalised.
    input::PressPointer(from, 0);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
      input::MovePointer(from + by * (static_cast<float>(frame) / frames), 0);
      Step();
    }
    input::ReleasePointer(from + by + glm::normalize(by) * 10.0f, 0);
    Step();
  }

  static constexpr Vector2 kCentre{270, 480};

  Ref<Aquarium> aquarium;
};

TEST_F(AquariumTest, TheTankIsWatchedThroughTouchAndSurvivesBeingStored) {
  ASSERT_TRUE(aquarium && aquarium->enabled());
  SpaceCamera& camera = *aquarium->camera;
  const Ref<Fish> leader = aquarium->context()->Get<Fish>();

  // The fish swim, and the camera keeps the first in view.
  const Vector2 start = leader->position();
  StepSeconds(2);
  // Two seconds at 1.5 units are 3 units, which keeps the leader well short of the wall, so no
  // turn disturbs the sum.
  EXPECT_NEAR(leader->position().x - start.x, 2 * Fish::kSpeed, 0.1f);
  EXPECT_LT(glm::distance(camera.position(), leader->position()), 1.2f);
  Bitmap picture = drawing::Capture();
  EXPECT_THAT(PixelAt(picture, OnScreen(*aquarium, leader->position())), IsColor(kFishColour));
  // At 96 pixels a unit this point is about 2.6 units left of the view's centre and 2.3 above it,
  // in open water.
  EXPECT_THAT(PixelAt(picture, {20, 700}), IsColor(kWater));

  // A finger takes the camera over and flings it; it glides on, and stops.
  Drag(kCentre, {-400, 0}, 4);
  const Vector2 flung = camera.position();
  // 400 pixels are about 4.2 units, enough to pass the fish even though the camera was trailing
  // it.
  EXPECT_GT(flung.x, leader->position().x + 1.5f) << "the view went right as the finger went left";
  EXPECT_GT(aquarium->cameraOperator->velocity.x, 0);
  StepSeconds(2);
  EXPECT_EQ(aquarium->cameraOperator->velocity, Vector2(0));
  EXPECT_GT(camera.position().x, flung.x);
  // Cleared by TakeOver, and nothing has tapped the buoy since.
  EXPECT_FALSE(camera.target);

  // The glass stops a long fling and pulls the view back.
  for (int fling = 0; fling < 4; ++fling) Drag(kCentre + Vector2(200, 0), {-400, 0}, 3);
  // Four drags of 400 pixels would carry the view some 17 units if nothing held it, so the hard
  // edge at 12 is surely reached.
  EXPECT_LE(camera.position().x, Glass::kHard.x);
  StepSeconds(4);
  EXPECT_LE(camera.position().x, Glass::kSoft.x);

  // Flown to the buoy, pinched, and a tap on the buoy gives the camera back to the fish.
  const Ref<Buoy> buoy = aquarium->context()->Get<Buoy>();
  // Flies to a view size of 4, the starting value for the pinch below, and is given longer than
  // its 0.3 seconds to arrive.
  aquarium->cameraOperator->ShowPosition(buoy->position(), 4, 0.3f);
  StepSeconds(0.5f);

  // Two fingers spread to half again their distance: the view is two thirds as high.
  input::PressPointer(kCentre - Vector2(100, 0), 0);
  input::PressPointer(kCentre + Vector2(100, 0), 1);
  Step();
  input::MovePointer(kCentre - Vector2(150, 0), 0);
  input::MovePointer(kCentre + Vector2(150, 0), 1);
  Step();
  EXPECT_NEAR(camera.viewSize(), 4 * 2.0f / 3, 1e-3);
  // The fingers are now 800 pixels apart instead of the first 200, which would make the size 4 *
  // 200 / 800 = 1; CropZoom raises it to 2.
  input::MovePointer(kCentre - Vector2(400, 0), 0);
  input::MovePointer(kCentre + Vector2(400, 0), 1);
  Step();
  EXPECT_FLOAT_EQ(camera.viewSize(), 2) << "the glass allows no closer";
  input::ReleaseAll();
  Step(2);

  // Worked out only after the pinch, since the zoom changes where the buoy is on the screen.
  const Vector2 onBuoy = OnScreen(*aquarium, buoy->position());
  input::PressPointer(onBuoy, 0);
  Step();
  input::ReleasePointer(onBuoy, 0);
  Step(2);
  EXPECT_EQ(buoy->clicks, 1);
  EXPECT_TRUE(camera.target == leader);
  StepSeconds(3);
  EXPECT_LT(glm::distance(camera.position(), leader->position()), 1.2f);

  // Stored and read back into a new tank, it looks the same and swims on.
  const std::string text = Serialization::Serializator::ToTextData(*aquarium);
  // The hidden tank no longer moves, so its fish and camera serve as the fixed measure for the
  // copy.
  Space::Hide<Aquarium>();
  const Ref<Aquarium> copy = Space::Create<Aquarium>();
  Serialization::Serializator::FromTextData(*copy, text);
  copy->set_enabled(true);
  // Three and not six: the stored fish are the only ones, with none built beside them.
  EXPECT_EQ(copy->context()->Count<Fish>(), 3);
  const Ref<Fish> restored = copy->context()->Get<Fish>();
  EXPECT_THAT(restored->position(), IsNear(leader->position()));
  EXPECT_THAT(copy->camera->position(), IsNear(camera.position()));
  // Compared before the next frame, as swimming would change the positions in the text.
  EXPECT_EQ(Serialization::Serializator::ToTextData(*copy), text);
  Step();
  picture = drawing::Capture();
  EXPECT_THAT(PixelAt(picture, OnScreen(*copy, restored->position())), IsColor(kFishColour));
  StepSeconds(1);
  // In a second the restored fish covers about 1.5 units while the hidden leader stays put.
  EXPECT_GT(glm::distance(restored->position(), leader->position()), 1) << "it swims";

  const Vector2 before = copy->camera->position();
  StepSeconds(0.3f);
  Drag(kCentre, {0, -96}, 3);
  // The finger moves down, so the view moves up. It shows that Connect has wired the copy's own
  // operator.
  EXPECT_GT(copy->camera->position().y, before.y + 0.5f) << "its camera answers the fingers";
}

}  // namespace
}  // namespace Ondrix::Spaces
