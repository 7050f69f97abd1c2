/*
 * Checks the tracking of touches and the mouse, the choice of the nearest clickable, and aiming by
 * a press within a limit set by a slider. In the touch tests a coroutine polls simulated input and
 * calls both the callbacks and the Pad; they write to one list, so the expected strings fix the
 * order across both: begin, touch, end, control, release. The clickables are called directly,
 * without input, and the assistant is driven by taps on a spawned panel.
 */
#include "framework/ui/controls/touch_control.h"

#include <fmt/format.h>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/ui/controls/clickables.h"
#include "framework/ui/controls/control_assistant.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "platform/system/application.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/slider.h"
#include "tests/framework/framework_test.h"
#include "tests/support/near.h"
#include "tests/support/tap.h"

namespace Ondrix::Controls {
namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what it is told.
struct Pad : Object, ITouchControlProvider {
  // An exclamation mark stands for a completed touch. The stories are copied because the control
  // drops finished ones within the frame, and the tests read them afterwards.
  void Control(std::vector<TouchStory>& touches) override {
    std::string seen = "control";
    for (const TouchStory& touch : touches) seen += fmt::format(" {}{}", touch.fingerId, touch.IsComplete() ? "!" : "");
    calls.push_back(seen);
    last = touches;
  }
  void OnReleaseControl() override { calls.push_back("release"); }
  bool IsAliveControls() override { return true; }
  bool IsControl() override { return isControl; }
  void ScrollControl(float scroll) override { calls.push_back(fmt::format("scroll {:.2f}", scroll)); }

  std::vector<std::string> calls;
  std::vector<TouchStory> last;
  bool isControl = true;
};

class TouchControlTest : public test::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Launch();
    // 960 pixels high and 10 units: a pixel is 1/96 of a unit, and the centre is at the origin.
    control.controlCamera = Spawn("Camera: {orthographic: true, orthographicSize: 5}")->GetComponent<Camera>();
    control.onTouchBegin = Note("begin");
    control.onTouch = Note("touch");
    control.onTouchEnd = Note("end");
    control.onNonTouch = Callback<>::Unowned([this] { ++idleFrames; });
    Coroutines::GlobalCoroutine::Run(control.ControlRoutine(&pad));
    // Lets the routine get going before a test acts; the click test checks that idle frames have
    // been counted by then.
    StepSeconds(0.25f);
  }

  Callback<TouchStory&> Note(const char* what) {
    // Writes to the pad's list rather than its own, so that the order between callbacks and
    // provider calls can be checked.
    return Callback<TouchStory&>::Unowned(
        [this, what](TouchStory& touch) { pad.calls.push_back(fmt::format("{} {}", what, touch.fingerId)); });
  }

  // What the frame brought.
  std::vector<std::string> Frame() {
    // Cleared first, so the result holds the calls of this one frame. Input has to be given before
    // Frame() is called.
    pad.calls.clear();
    Step();
    return pad.calls;
  }

  static constexpr Vector2 kCentre{270, 480};

  Pad pad;
  TouchControl control;
  int idleFrames = 0;
};

// Press and release both arrive before the frame, yet the touch passes through each stage once.
// Its begin and end share a time, hence a duration of 0.
TEST_F(TouchControlTest, AClickWithinOneFrameIsBegunUpdatedEndedSeenAndReleased) {
  EXPECT_GT(idleFrames, 0);
  input::PressPointer(kCentre + Vector2(96, 0));
  input::ReleasePointer(kCentre + Vector2(96, 0));
  EXPECT_THAT(Frame(), ElementsAre("begin 0", "touch 0", "end 0", "control 0!", "release"));
  ASSERT_EQ(pad.last.size(), 1u);
  const TouchStory& click = pad.last.front();
  EXPECT_EQ(click.DeltaTime(), 0);
  EXPECT_FALSE(click.IsCanceled || click.IsChanged());
  EXPECT_THAT(*click.endWorldPosition, IsNear(Vector2(1, 0)));
  // The control has already let go of the record; what was read above is the pad's copy.
  EXPECT_EQ(control.TouchCount(), 0);
}

TEST_F(TouchControlTest, AMouseDragFollowsThePointerAndEndsCancelledOutsideTheWindow) {
  input::PressPointer(kCentre);
  EXPECT_THAT(Frame(), ElementsAre("begin 0", "touch 0", "control 0"));
  EXPECT_TRUE(pad.last.front().IsBegan());
  input::MovePointer(kCentre + Vector2(0, 48));
  EXPECT_THAT(Frame(), ElementsAre("touch 0", "control 0"));
  EXPECT_FALSE(pad.last.front().IsBegan());
  // 48 pixels at 96 to a unit are 0.5, counted from the previous frame.
  EXPECT_THAT(pad.last.front().deltaWorldPosition, IsNear(Vector2(0, 0.5f)));
  // A touch that has not ended reports an infinite duration.
  EXPECT_TRUE(std::isinf(pad.last.front().DeltaTime()));

  // x = -5 lies left of the window, which makes the end a cancel. The complete delta runs from
  // press to release, -5 - 270 = -275, whatever the path between.
  input::ReleasePointer({-5, 480});
  EXPECT_THAT(Frame(), ElementsAre("touch 0", "end 0", "control 0!", "release"));
  const TouchStory& drag = pad.last.front();
  EXPECT_TRUE(drag.IsCanceled);
  EXPECT_THAT(*drag.completeDeltaScreenPosition, IsNear(Vector2(-275, 0)));
  // Begun in the first frame and ended in the third, two frames apart.
  EXPECT_NEAR(drag.DeltaTime(), 2 * test::kFrameSeconds, 1e-4);
}

TEST_F(TouchControlTest, WhileTimeStandsStillNothingIsPolledAndAPressLiftedMeanwhileEnds) {
  input::PressPointer(kCentre);
  Step();
  time::set_scale(0);
  Step();
  // Both happen while the scale is 0: the lift is noticed after time resumes, but the wheel turn
  // never reaches the pad.
  input::ReleasePointer(kCentre);
  input::TurnWheel({0, 1});
  const int idle = idleFrames;
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_EQ(idleFrames, idle);

  time::set_scale(1);
  const int resumed = time::frame();
  // The last Frame() left the list empty, so the first call after the pause ends the wait, about
  // 0.2 seconds after time resumes.
  ASSERT_TRUE(StepUntil([&] { return !pad.calls.empty(); }));
  EXPECT_NEAR((time::frame() - resumed) * test::kFrameSeconds, 0.2f, 2 * test::kFrameSeconds);
  // Unlike a lift seen while polling, this end has no touch before it, and the story counts as
  // cancelled.
  EXPECT_THAT(pad.calls, ElementsAre("end 0", "control 0!", "release"));
  EXPECT_TRUE(pad.last.front().IsCanceled);

  input::TurnWheel({0, -2});
  input::PressKey(Key::Equals);
  EXPECT_THAT(Frame(), ElementsAre("scroll -2.00", "scroll 0.02"));
  // Equals has not been released, yet its scrolling stops as soon as the provider reports no
  // control.
  pad.isControl = false;
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(TouchControlTest, EachFingerHasARecordUnlessItBeganOverTheUi) {
  // From here on pointers are told apart by finger id instead of being one mouse.
  application::set_platformKind(application::PlatformKind::Android);
  Spawn(R"({Canvas: {}, children: [{name: Bar, UiRect: {anchor: top-stretch, size: [0, 100]}, Image: {}}]})");
  Step();
  input::PressPointer(kCentre, 0);
  // The bar covers the top 100 of 960 pixels, so y = 950 is on it.
  input::PressPointer({270, 950}, 1);
  EXPECT_THAT(Frame(), ElementsAre("begin 0", "touch 0", "control 0"));

  input::MovePointer(kCentre + Vector2(96, 0), 0);
  // Leaving the bar gives finger 1 no record, since where it began decides. Finger 2 goes down and
  // up before a single frame; unlike the mouse click, it begins in this frame and ends in the
  // next.
  input::MovePointer({270, 500}, 1);
  input::PressPointer({100, 100}, 2);
  input::ReleasePointer({100, 100}, 2);
  EXPECT_THAT(Frame(), ElementsAre("touch 0", "begin 2", "touch 2", "control 0 2"));
  EXPECT_THAT(pad.last[0].deltaWorldPosition, IsNear(Vector2(1, 0)));
  EXPECT_FALSE(pad.last[0].IsOverUI);

  // Back where it was pressed, the finger has a complete delta of zero although it travelled. Two
  // touches end in this frame, and release follows once, after both.
  input::ReleasePointer(kCentre, 0);
  EXPECT_THAT(Frame(), ElementsAre("touch 0", "end 0", "touch 2", "end 2", "control 0! 2!", "release"));
  EXPECT_THAT(*pad.last[0].completeDeltaWorldPosition, IsNear(Vector2(0)));
  EXPECT_FALSE(pad.last[0].IsCanceled);

  input::ReleaseAll();
  EXPECT_THAT(Frame(), IsEmpty()) << "the finger that began over the bar never had a record";
}

// A clickable at a fixed place that writes down its name, with a star for a mode other than None.
// It holds the list by reference, so the list must outlive it.
struct Spot : Object, IClickable {
  Spot(Vector2 place, std::vector<std::string>& clicks, std::string name)
      : place(place), clicks(clicks), name(std::move(name)) {}

  Vector2 position() const override { return place; }
  void OnClick(ControlMode mode) override { clicks.push_back(name + (mode == ControlMode::None ? "" : "*")); }
  bool IsAvaliableForClick(ControlMode) const override { return isAvailable; }

  Vector2 place;
  std::vector<std::string>& clicks;
  std::string name;
  bool isAvailable = true;
};

// Behaves like a Spot; the separate type is what Cast<Flag> selects by.
struct Flag : Spot {
  using Spot::Spot;
};

using ClickablesTest = test::FrameworkTest;

TEST_F(ClickablesTest, TheNearestAvailableOneWithinATenthOfTheViewIsClicked) {
  std::vector<std::string> clicks;
  Clickables clickables;
  Spot edge({1, 0}, clicks, "edge");
  Spot early({0, 0.5f}, clicks, "early");
  Spot late({0, -0.5f}, clicks, "late");
  Flag flag({3, 0}, clicks, "flag");
  // early is passed twice, and the count of 4 shows that a repeated Set adds no entry.
  for (IClickable* item : std::initializer_list<IClickable*>{&edge, &early, &late, &flag, &early}) {
    clickables.Set(Ref<IClickable>::Cast(dynamic_cast<Object*>(item)));
  }
  EXPECT_EQ(clickables.all.size(), 4u);

  // The reach is a tenth of camSize, here 1. At (0, 0) early and late tie at 0.5, and the one set
  // first wins. At (2, 0) edge and flag tie at exactly 1, which still counts. A negative size
  // reaches nothing.
  const struct {
    Vector2 at;
    float camSize;
    const char* clicked;
  } kClicks[] = {{{0, 0}, 10, "early"},  {{0, -1}, 10, "late"}, {{2, 0}, 10, "edge"},
                 {{0, 0}, -10, nullptr}, {{3, 0}, 10, "flag"},  {{5, 5}, 10, nullptr}};
  for (const auto& click : kClicks) {
    clicks.clear();
    clickables.Click(click.at, click.camSize);
    const std::vector<std::string> expected =
        click.clicked ? std::vector<std::string>{click.clicked} : std::vector<std::string>{};
    EXPECT_EQ(clicks, expected) << click.at.x << ", " << click.at.y;
  }

  // A size of 40 reaches 4 units and flag is 2 away; with 10 the reach of 1 falls short of it.
  EXPECT_TRUE(clickables.Cast<Flag>({1, 0}, 40) == &flag) << "a nearer one of another kind does not count";
  EXPECT_FALSE(clickables.Cast<Flag>({1, 0}, 10));
  early.isAvailable = false;
  clickables.controlMode = ControlMode::ShipSelected;
  clicks.clear();
  clickables.Click({0, 0}, 10);
  EXPECT_THAT(clicks, ElementsAre("late*"));

  {
    // Dies at the end of the block and leaves a dead entry. Vacuum takes the 5 entries down to 4,
    // and Remove leaves 3.
    Spot gone({0, 0}, clicks, "gone");
    clickables.Set(Ref<IClickable>::Cast(&gone));
  }
  clickables.Vacuum();
  clickables.Remove(Ref<IClickable>::Cast(&late));
  EXPECT_EQ(clickables.all.size(), 3u) << "an unavailable one stays";
}

TEST_F(ClickablesTest, ATransformIsClickableWhereItIsWhileItExists) {
  const Ref<SceneObject> post = Spawn("position: [2, 3, 4]");
  int clicks = 0;
  TransformClickable clickable(&post->transform(), Callback<ControlMode>::Unowned([&](ControlMode) { ++clicks; }));
  EXPECT_EQ(clickable.position(), Vector2(2, 3));
  EXPECT_TRUE(clickable.IsAvaliableForClick(ControlMode::None));
  clickable.isAvaliableForClick = [](ControlMode mode) { return mode == ControlMode::ShipSelected; };
  EXPECT_FALSE(clickable.IsAvaliableForClick(ControlMode::None));
  // OnClick does not ask the predicate, which has just refused this mode.
  clickable.OnClick(ControlMode::None);
  EXPECT_EQ(clicks, 1);
  platform::Destroy(post);
  Step();
  // The predicate would accept this mode, but the transform is gone, and that decides.
  EXPECT_FALSE(clickable.IsAvaliableForClick(ControlMode::ShipSelected));
}

class ControlAssistantTest : public test::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    panel = Spawn(R"(
Canvas: {}
children:
  - name: Aim
    UiRect: {anchor: fill}
    Image: {}
    ControlAssistant: {maxDegree: 60, forceText: Force/Label, degreeText: Degree/Label, forceSlider: Force, degreeSlider: Degree}
  - {name: Force, UiRect: {size: [200, 20], position: [0, 300]}, Slider: {}, children: [{name: Label, Text: {}}]}
  - {name: Degree, UiRect: {size: [200, 20], position: [0, 350]}, Slider: {}, children: [{name: Label, Text: {}}]}
)");
    assistant = Get<ControlAssistant>("Aim");
    Step();
  }

  // A press at that angle from the centre, seen from the press.
  Vector2 AimAt(float degrees, bool above = false) {
    // The press lies 100 pixels from the centre, opposite to the direction asked for. For 40
    // degrees that is about (193, 416), and above mirrors it in the height of 960 to (193, 544).
    const Vector2 toCentre = Vector2(std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians));
    Vector2 point = Vector2(270, 480) - toCentre * 100.0f;
    if (above) point.y = 960 - point.y;
    test::Tap(point);
    Step(2);
    return assistant->fvn;
  }

  template <class T>
  Ref<T> Get(std::string_view path) const {
    return panel->transform().Find(path)->object().GetComponent<T>();
  }

  Ref<SceneObject> panel;
  Ref<ControlAssistant> assistant;
};

TEST_F(ControlAssistantTest, APressAimsAtTheCentreWithinTheLimit) {
  EXPECT_EQ(assistant->center, Vector2(270, 480));
  EXPECT_EQ(Get<Text>("Force/Label")->text(), "7");
  EXPECT_EQ(Get<Text>("Degree/Label")->text(), "60");

  // (-0.5, 0.866) points at 120 degrees, which is 180 - 60, while degreeD keeps the angle as
  // pressed.
  EXPECT_THAT(AimAt(155), IsNear(Vector2(-0.5f, 0.8660254f)));
  EXPECT_NEAR(assistant->degreeD, 155, 1e-3);
  EXPECT_THAT(AimAt(130), IsNear(Vector2(std::cos(130 * kDegreesToRadians), std::sin(130 * kDegreesToRadians))));
  // 40 degrees is under the limit and is raised to 60.
  EXPECT_THAT(AimAt(40), IsNear(Vector2(0.5f, 0.8660254f)));
  EXPECT_THAT(AimAt(40, true), IsNear(Vector2(0.5f, 0.8660254f))) << "a press above counts as its mirror below";

  // The slider changes the label and the limit together, so the same press now comes out at 80
  // degrees.
  Get<Slider>("Degree")->set_value(80);
  EXPECT_EQ(Get<Text>("Degree/Label")->text(), "80");
  EXPECT_THAT(AimAt(40), IsNear(Vector2(std::cos(80 * kDegreesToRadians), std::sin(80 * kDegreesToRadians))));
}

}  // namespace
}  // namespace Ondrix::Controls
