/*
 * Feeds pointers, keys and the wheel into a fixed scene and checks which elements react and in
 * what order. Small listener components append their object's name and an event to one shared
 * string, which HeardInFrame hands over and empties after stepping a frame. Expectations therefore
 * cover what was heard since the previous call, and the order of words is part of the check.
 */
#include "platform/base/enums.h"
#include "platform/content/type_table.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pressable.h"
#include "tests/support/engine_test.h"
#include "tests/support/tap.h"

namespace platform {
namespace {

using test::CentreOf;
using test::Tap;

// Shared by all listeners and by the fixture, so events from different objects end up in a single
// sequence.
std::string heard;

void Hear(const Component& listener, const std::string& what) { heard += listener.name() + "." + what + " "; }

struct Pad : Pressable {
  static void Describe(Type<Pad>& type) { type.Base<Pressable>(); }

  void OnStateChanged() override {
    Hear(*this, isHeld() ? "down" : "up");
    // The hook runs after the logging and as the last step, because tests use it to hide or
    // destroy the very object that is being pressed.
    if (isHeld() && onDown) onDown();
  }
  void OnClick() override { Hear(*this, "click"); }

  std::function<void()> onDown;
};

struct Dragged : Component, DragHandler, ScrollHandler {
  static void Describe(Type<Dragged>& type) { type.Base<Component>(); }

  void OnBeginDrag(const PointerEvent&) override { Hear(*this, "begin"); }
  // Drag distance and wheel turns add up in one vector, so a test can check a single total at the
  // end.
  void OnDrag(const PointerEvent& event) override { moved += event.delta; }
  void OnEndDrag(const PointerEvent&) override { Hear(*this, "end"); }
  void OnScroll(const PointerEvent& event) override { moved += event.scroll; }

  Vector2 moved;
};

struct Surface : Component, PointerDownHandler, PointerUpHandler {
  static void Describe(Type<Surface>& type) { type.Base<Component>(); }

  void OnPointerDown(const PointerEvent& event) override { Hear(*this, "down@" + event.hit->name); }
  void OnPointerUp(const PointerEvent&) override { Hear(*this, "up"); }
  // Makes the surface hear presses that land on its descendants, even when one of them takes the
  // press for itself.
  bool hearsPressesBelow() const override { return true; }
};

class PointerTest : public test::EngineTest {
 protected:
  void Configure(EngineOptions&, TypeTable& types) override {
    // The YAML below can name these components only once they are registered.
    types.Add<Pad>("Pad").Add<Dragged>("Dragged").Add<Surface>("Surface");
  }

  void SetUp() override {
    EngineTest::SetUp();
    // Main lies in front of Behind by its sorting order, and Overlay, which has no camera, in
    // front of both. The camera is moved and turned, so hits must go through its projection. List
    // spans x 170 to 370 and y 380 to 580 and clips its contents, which cuts off the upper part of
    // Row and the whole of Beyond. Left has no image of its own and is pressed through Face.
    Spawn(R"(
children:
  - {name: Eye, position: [3, 40, 0], rotation: [20, 30, 0], Camera: {orthographic: true}}
  - name: Main
    Canvas: {camera: Eye, sortingOrder: 5}
    CanvasGroup: {}
    children:
      - name: Left
        UiRect: {anchor: bottom-left, size: 100}
        Pad: {key: Left}
        children: [{name: Face, Image: {}}]
      - {name: Right, UiRect: {anchor: bottom-right, size: 100}, Image: {}, Pad: {key: Right, altKey: Up}}
      - name: List
        UiRect: {size: 200}
        RectClip: {}
        Dragged: {}
        children:
          - {name: Row, UiRect: {position: [0, 100], size: 100}, Image: {}, Pad: {}}
          - {name: Beyond, UiRect: {position: [0, 300], size: 100}, Image: {}}
      - {name: Diamond, UiRect: {position: [0, -300], size: 100}, rotation: [0, 0, 45], Image: {}}
      - {name: Glass, Image: {raycastTarget: false}}
      - {name: Cover, active: false, Image: {color: "#00000000"}}
  - {name: Behind, Canvas: {camera: Eye}, Image: {}}
  - {name: Overlay, Canvas: {}, children: [{name: Corner, UiRect: {anchor: bottom-left, size: 10}, Image: {}}]}
)");
    // Looked up through its parent and kept, as scene::Find passes over inactive objects.
    cover = scene::Find("Main")->transform().Find("Cover")->object();
  }

  static SceneObject& At(std::string_view name) { return *scene::Find(name); }

  std::string HeardInFrame() {
    Step();
    return std::exchange(heard, {});
  }

  Ref<SceneObject> cover;
};

TEST_F(PointerTest, HitsTheFrontmostGraphicThatIsThere) {
  // Row reaches up to 630 but is clipped at 580, so 590 falls through to Behind. Diamond's corners
  // are about 70.7 from its centre (270, 180): 65 to the side hits, while 45 both ways misses,
  // although an unturned square would contain it.
  const std::pair<Vector2, const char*> cases[] = {
      {{50, 50}, "Face"},     {{5, 5}, "Corner"},      {{270, 570}, "Row"},
      {{270, 590}, "Behind"}, {{335, 180}, "Diamond"}, {{315, 225}, "Behind"},
  };
  for (const auto& [point, name] : cases) EXPECT_EQ(ui::HitTest(point)->name, name);
  EXPECT_TRUE(ui::IsVisible(At("Row")));
  EXPECT_FALSE(ui::IsVisible(At("Beyond")));

  CanvasGroup& group = *At("Main").GetComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  group.alpha = 0;
  EXPECT_EQ(ui::HitTest({50, 50})->name, "Behind");
  EXPECT_FALSE(ui::IsVisible(At("Row")));

  // Without its camera a canvas can't be hit, and Corner is too small to cover this point.
  At("Eye").SetActive(false);
  EXPECT_FALSE(ui::IsOverUi({50, 50}));
}

TEST_F(PointerTest, AClickNeedsAReleaseOverTheSameElement) {
  Tap(At("Left"));
  EXPECT_EQ(HeardInFrame(), "Left.down Left.up Left.click ");

  input::PressPointer(CentreOf(At("Left")), 0);
  input::PressPointer(CentreOf(At("Right")), 1);
  EXPECT_EQ(HeardInFrame(), "Left.down Right.down ");
  // The pointers cross: the first lets go over another element and gets no click. The second lets
  // go 30 pixels off centre, still inside Right's half width of 50, and clicks.
  input::ReleasePointer(CentreOf(At("Right")), 0);
  input::ReleasePointer(CentreOf(At("Right")) + Vector2(30), 1);
  EXPECT_EQ(HeardInFrame(), "Left.up Right.up Right.click ");

  input::PressPointer(CentreOf(At("Left")));
  // Releasing everything ends the hold but counts as no click.
  input::ReleaseAll();
  EXPECT_EQ(HeardInFrame(), "Left.down Left.up ");

  input::PressPointer(CentreOf(At("Left")), kMousePointer, MouseButton::Right);
  EXPECT_EQ(HeardInFrame(), "");
  At("Main").GetComponent<CanvasGroup>()->interactable = false;
  Tap(At("Left"));
  EXPECT_EQ(HeardInFrame(), "");
}

TEST_F(PointerTest, ADragTakesThePressFromWhatIsInside) {
  const Dragged& list = *At("List").GetComponent<Dragged>();
  // Six pixels of movement still make a click, even inside something that can be dragged.
  input::PressPointer({270, 550});
  input::ReleasePointer({270, 556});
  EXPECT_EQ(HeardInFrame(), "Row.down Row.up Row.click ");

  input::PressPointer({270, 540});
  input::MovePointer({270, 546});
  // Twenty pixels from the press turn it into a drag: Row is let go without a click before List
  // begins.
  input::MovePointer({270, 560});
  EXPECT_EQ(HeardInFrame(), "Row.down Row.up List.begin ");

  // A second pointer moves far enough to lose its click, but List is already being dragged and
  // begins no second time.
  input::PressPointer({270, 540}, 0);
  input::ReleasePointer({300, 540}, 0);
  EXPECT_EQ(HeardInFrame(), "Row.down Row.up ");

  input::ReleasePointer({270, 565});
  input::TurnWheel({0, 2});
  EXPECT_EQ(HeardInFrame(), "List.end ");
  // The drag counts from the press, with the first pixels included: 565 - 540 = 25, and the wheel
  // adds 2.
  EXPECT_EQ(list.moved, Vector2(0, 27));
}

TEST_F(PointerTest, AKeyPressesOnlyWhatAPointerCould) {
  const auto strike = [this] {
    input::PressKey(Key::Left);
    // The repeated press, as from a key held down, must not give a second "down".
    input::PressKey(Key::Left);
    input::ReleaseKey(Key::Left);
    return HeardInFrame();
  };
  EXPECT_EQ(strike(), "Left.down Left.up Left.click ");

  // Cover is fully transparent but still takes hits, so the key is blocked just as a finger would
  // be.
  cover->SetActive(true);
  EXPECT_EQ(strike(), "");
  cover->SetActive(false);

  At("Main").GetComponent<CanvasGroup>()->alpha = 0;
  EXPECT_EQ(strike(), "");
  At("Main").GetComponent<CanvasGroup>()->alpha = 1;

  // While something has the focus, keys don't reach the buttons. The tap on an empty spot takes
  // the focus away again.
  ui::SetFocus(At("List").GetComponent<Dragged>());
  EXPECT_EQ(strike(), "");
  Tap(Vector2(20, 900));
  EXPECT_EQ(strike(), "Left.down Left.up Left.click ");
}

TEST_F(PointerTest, EitherOfItsTwoKeysPressesAButtonAndNoOtherKeyDoes) {
  for (const auto& [key, expected] : std::vector<std::pair<Key, std::string>>{
           {Key::Right, "Right.down Right.up Right.click "},
           {Key::Up, "Right.down Right.up Right.click "},
           {Key::Down, ""},
       }) {
    input::PressKey(key);
    input::ReleaseKey(key);
    EXPECT_EQ(HeardInFrame(), expected) << EnumName(key);
  }
}

TEST_F(PointerTest, ASurfaceHearsThePressesOfFingersOnWhatItHolds) {
  At("Main").AddComponent<Surface>();
  Tap(At("Left"));
  EXPECT_EQ(HeardInFrame(), "Left.down Main.down@Face Left.up Main.up Left.click ");

  input::PressPointer({270, 540});
  input::MovePointer({270, 560});
  input::ReleasePointer({270, 560});
  // Losing the press to a drag ends Row's hold but not the surface's, which lasts until the finger
  // is lifted.
  EXPECT_EQ(HeardInFrame(), "Row.down Main.down@Row Row.up List.begin Main.up List.end ");

  input::PressKey(Key::Left);
  input::ReleaseKey(Key::Left);
  EXPECT_EQ(HeardInFrame(), "Left.down Left.up Left.click ") << "a key is no touch";

  Tap(Vector2(270, 590));
  EXPECT_EQ(HeardInFrame(), "") << "nothing takes a press on the canvas behind";
  At("Behind").AddComponent<Surface>();
  Tap(Vector2(270, 590));
  EXPECT_EQ(HeardInFrame(), "Behind.down@Behind Behind.up ") << "and one that takes it hears it once";
}

TEST_F(PointerTest, AHandlerMayHideOrDestroyAnything) {
  // A button that hides itself while pressed still gets its "up", but no click.
  At("Left").GetComponent<Pad>()->onDown = [] { At("Left").SetActive(false); };
  Tap(At("Left"));
  EXPECT_EQ(HeardInFrame(), "Left.down Left.up ");

  // Destroying the whole canvas from inside a press must leave no pointer state behind: neither
  // the move nor the release may reach List.
  At("Row").GetComponent<Pad>()->onDown = [] { DestroyNow(At("Main")); };
  input::PressPointer({270, 550});
  input::MovePointer({270, 500});
  EXPECT_EQ(HeardInFrame(), "Row.down Row.up ");
  input::ReleasePointer({270, 550});
  EXPECT_EQ(HeardInFrame(), "");
}

}  // namespace
}  // namespace platform
