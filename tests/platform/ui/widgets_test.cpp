/*
 * Operates buttons, toggles, sliders, input fields and scroll views as a user would and checks the
 * values, screen rectangles and captured pixels that result. A test builds its widgets with Build,
 * attaches listeners that append to the fixture's list, and compares that list near the end. The
 * pointer and key helpers step a frame after their input, so its effects can be read as soon as
 * they return.
 */
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/drawing.h"
#include "platform/scene/time.h"
#include "platform/text/text.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

constexpr Color32 kRedPixel{255, 0, 0};
const Vector2 kCentre{270, 480};

// Object is a base so that the fixture can be passed as the owner of the listeners it adds.
class Widgets : public test::EngineTest, public Object {
 protected:
  void Build(const std::string& children) {
    // The black background makes a captured pixel outside the widgets clearly different from the
    // red ones.
    Spawn("Camera: {clearMode: Color, backgroundColor: black}");
    Spawn("Canvas: {}\nchildren:" + children);
    Step();
  }

  template <class T>
  Ref<T> Get(std::string_view name) {
    return scene::Find(name)->GetComponent<T>();
  }

  void Press(Vector2 point) {
    input::PressPointer(point);
    Step();
  }
  void Release(Vector2 point) {
    input::ReleasePointer(point);
    Step();
  }
  void Tap(Vector2 point) {
    // Press and release fall in separate frames, so a widget is seen held for a frame.
    Press(point);
    Release(point);
  }
  void Tap(std::string_view name) { Tap(ui::ScreenRect(*scene::Find(name)).center()); }
  // Leaves the pointer down.
  void Drag(Vector2 from, Vector2 to, int frames = 5) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      // The path is split evenly over the frames, and the last step lands exactly on the target.
      // More frames mean a slower drag.
      input::MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      Step();
    }
  }
  // All the keys arrive within one frame and have to be handled in the order given.
  void Hit(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      input::PressKey(key);
      input::ReleaseKey(key);
    }
    Step();
  }
  void Type(const std::string& text) {
    input::TypeText(text);
    Step();
  }

  std::vector<std::string> heard;
};

// With a scale of 2 the button covers x 170 to 370 and y 380 to 580, around the screen's centre.
// Its pivot is in the middle of the lower edge.
constexpr const char* kButton = R"(
  - name: Go
    scale: 2
    UiRect: {size: [100, 100], pivot: [0.5, 0], position: [0, -100]}
    Image: {color: '#FF0000'}
    Button: {actions: [{target: Lamp, call: SceneObject.SetActive, with: false}]}
  - name: Lamp
)";

TEST_F(Widgets, AButtonRunsItsActionsAndListenersUnlessItIsDimmed) {
  Build(kButton);
  const auto button = Get<Button>("Go");
  // The listener finds the lamp already off, which shows that the actions run before the
  // listeners.
  button->onClick.Add(this, [this] { heard.push_back(scene::Find("Lamp") ? "lamp on" : "lamp off"); });

  button->set_interactable(false);
  Tap("Go");
  EXPECT_LT(drawing::Capture().at(270, 480).r, 200);
  button->set_interactable(true);
  Tap("Go");
  EXPECT_EQ(drawing::Capture().at(270, 480), kRedPixel);
  EXPECT_THAT(heard, ElementsAre("lamp off"));
}

TEST_F(Widgets, AButtonSquashesInAPauseAndLeavesItsTransformAlone) {
  Build(kButton);
  const auto button = Get<Button>("Go");
  // The pixel lies 2 above the lower edge, so a slight squash uncovers it. Shrinking towards the
  // pivot would not, as that edge would stay in place.
  const auto isWhole = [] { return drawing::Capture().at(270, 382) == kRedPixel; };
  button->onClick.Add(this, [this] { heard.emplace_back("click"); });
  // Game time stands still, so the squash has to run on real time.
  time::set_scale(0);

  Press({270, 382});
  StepSeconds(1);
  EXPECT_FALSE(isWhole());
  // The squash affects what is drawn and must not show up in the transform, where other code would
  // read it.
  EXPECT_EQ(button->transform().localScale(), Vector3(2));
  Release({270, 382});
  StepSeconds(1);
  EXPECT_TRUE(isWhole());
  EXPECT_THAT(heard, ElementsAre("click"));

  Tap("Go");
  // No frame passes between the release and the capture, so hiding the button must itself end a
  // squash that is still under way.
  button->object().SetActive(false);
  button->object().SetActive(true);
  EXPECT_TRUE(isWhole());
}

TEST_F(Widgets, AGroupKeepsOneToggleOn) {
  Build(R"(
  - {name: Group, ToggleGroup: {}}
  - {name: Mark}
  - {name: A, UiRect: {size: 50}, Image: {}, Toggle: {isOn: true, group: Group, onMark: Mark}}
  - {name: B, UiRect: {size: 50, position: [99, 0]}, Image: {}, Toggle: {group: Group}}
)");
  for (const std::string name : {"A", "B"}) {
    // The name is captured by value, since the loop variable is gone by the time the listener
    // runs.
    Get<Toggle>(name)->onValueChanged.Add(this, [=, this](bool isOn) { heard.push_back(name + (isOn ? "+" : "-")); });
  }
  Tap("B");
  // The second tap changes nothing and is not announced, because the group doesn't let its last
  // toggle go off.
  Tap("B");
  EXPECT_FALSE(scene::Find("Mark"));
  Get<Toggle>("A")->set_isOn(true);
  EXPECT_TRUE(scene::Find("Mark"));
  Get<ToggleGroup>("Group")->allowSwitchOff = true;
  Tap("A");
  // The toggle that goes off is announced before the one that comes on, for taps and for values
  // set from code alike.
  EXPECT_THAT(heard, ElementsAre("A-", "B+", "B-", "A+", "A-"));
}

TEST_F(Widgets, ASliderFollowsThePointerWithinItsRange) {
  Build(R"(
  - name: Force
    UiRect: {size: [200, 20]}
    Image: {}
    Slider: {value: 25, minValue: 20, maxValue: 40, fill: Force/Fill, handle: Force/Knob}
    children:
      - {name: Fill, UiRect: {anchor: fill}, Image: {}}
      - {name: Knob, UiRect: {size: 30}}
)");
  const auto slider = Get<Slider>("Force");
  slider->onValueChanged.Add(this, [this](float value) { heard.push_back(std::to_string(std::lround(value))); });
  // 25 is a quarter of the way from 20 to 40, and a quarter of 200 is 50.
  EXPECT_FLOAT_EQ(Get<UiRect>("Fill")->rect().width, 50);

  // The press at the middle gives 30. The first move already goes past the right end and gives 40,
  // and the second changes nothing, so it isn't announced.
  Drag(kCentre, {900, 100}, 2);
  Release({900, 100});
  EXPECT_NEAR(ui::ScreenRect(*scene::Find("Knob")).center().x, 370, 0.1);

  slider->set_interactable(false);
  // The tap is ignored while the slider is disabled, but changes from code still work: the new
  // maximum pulls 40 down to 36, and a value that is not a number becomes the minimum.
  Tap(kCentre);
  slider->set_maxValue(36);
  slider->set_value(NAN);
  EXPECT_THAT(heard, ElementsAre("30", "40", "36", "20"));

  // An image with a fill direction is driven by its fill amount instead of its rectangle: (24 -
  // 20) / (36 - 20) = 0.25.
  Get<Image>("Fill")->set_fill(ImageFill::Left);
  slider->set_value(24);
  EXPECT_EQ(Get<Image>("Fill")->fillAmount(), 0.25f);
}

constexpr const char* kField = R"(
  - name: Line
    UiRect: {size: [200, 40]}
    Image: {}
    InputField: {label: Line/Label, placeholder: Line/Hint}
    children: [{name: Label, Text: {}}, {name: Hint}]
)";

TEST_F(Widgets, AnInputFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  Build(kField);
  const auto field = Get<InputField>("Line");
  field->onValueChanged.Add(this, [this](const std::string& text) { heard.push_back(text); });
  field->onSubmit.Add(this, [this](const std::string& text) { heard.push_back("submit " + text); });
  field->onEndEdit.Add(this, [this](const std::string& text) { heard.push_back("end " + text); });

  Type("unheard");
  Tap("Line");
  // Editing keys on an empty field must neither fail nor announce a change, and the hint stays
  // visible.
  Hit({Key::Backspace, Key::Delete, Key::Left, Key::Right});
  EXPECT_TRUE(scene::Find("Hint"));
  // The characters take one, two and three bytes in UTF-8, so stepping by bytes would break them.
  // The line break is dropped.
  Type("aя\n한");
  Hit({Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::End, Key::Return});
  // Near the field's left edge at 170, so the caret goes before the text. The field kept the
  // keyboard after Return, and "end" is heard just once, after the tap outside.
  Tap({172, 480});
  Type("!");
  Tap({10, 10});
  Type("unheard");
  EXPECT_FALSE(scene::Find("Hint"));
  EXPECT_THAT(heard, ElementsAre("aя한", "a한", "한", "submit 한", "!한", "end !한"));
}

TEST_F(Widgets, AnInputFieldShowsTheTextAroundItsCaret) {
  Build(kField);
  const auto label = Get<Text>("Label");
  Tap("Line");
  Type("first of all a long line ends");
  EXPECT_THAT(label->text(), testing::EndsWith("ends"));
  EXPECT_LE(label->Measure(0).preferred, 201);
  // The field starts at x 170 and the caret stands at the end of the visible part, so its place is
  // 170 plus that part's width.
  EXPECT_NEAR(ui::ScreenRect(*scene::Find("Caret")).x, 170 + label->Measure(0).preferred, 2);
  Hit({Key::Home});
  EXPECT_THAT(label->text(), testing::StartsWith("first"));
  EXPECT_LE(label->Measure(0).preferred, 201);
}

// The view spans 380 to 580 on the screen's Y axis.
constexpr const char* kList = R"(
  - name: List
    UiRect: {size: 200}
    ScrollView: {content: List/Rows, scrollBar: Bar}
    children:
      - name: Rows
        UiRect: {anchorMin: [0, 1], anchorMax: 1, pivot: [0.5, 1], size: [0, 1000]}
        Image: {color: '#FF0000', raycastTarget: false}
        children:
          - {name: Pick, UiRect: {size: 60, position: [0, 400]}, Image: {}, Button: {}}
          - {name: Meter, UiRect: {size: 60, position: [70, 400]}, Image: {}, Slider: {interactable: false}}
  - name: Bar
    UiRect: {size: [20, 200], position: [150, 0]}
    ScrollBar: {handle: Bar/Handle}
    children: [{name: Handle, UiRect: {anchor: fill}, Image: {}}]
)";

TEST_F(Widgets, AScrollViewClipsAndTellsATapFromADrag) {
  Build(kList);
  const auto list = Get<ScrollView>("List");
  list->inertia = false;
  Get<Button>("Pick")->onClick.Add(this, [this] { heard.emplace_back("pick"); });

  Tap("Pick");
  // Both drags begin on a control, first the button and then the disabled slider. Each moves the
  // list by 40, and neither counts as another pick.
  for (const float x : {270, 340}) {
    Drag({x, 500}, {x, 540});
    Release({x, 540});
  }
  StepSeconds(0.5f);
  EXPECT_NEAR(list->offset(), 80, 0.1);
  EXPECT_THAT(heard, ElementsAre("pick"));

  const Bitmap picture = drawing::Capture();
  // The column at x 200 passes left of Pick, so it shows the red of Rows up to the clip edge and
  // nothing red one pixel beyond.
  for (const int y : {380, 579}) EXPECT_EQ(picture.at(200, y), kRedPixel) << y;
  for (const int y : {379, 580}) EXPECT_NE(picture.at(200, y), kRedPixel) << y;
}

TEST_F(Widgets, AScrollViewGlidesAndComesToRestWithinItsEnds) {
  Build(kList);
  const auto list = Get<ScrollView>("List");
  time::set_scale(0);

  Drag({200, 400}, {200, 450});
  Release({200, 450});
  StepSeconds(3);
  const float rest = list->offset();
  // The finger moved just 50, so the rest of the way is glide, which runs on although game time is
  // paused.
  EXPECT_GT(rest, 150);
  Step(10);
  EXPECT_EQ(list->offset(), rest);

  Drag({200, 400}, {200, 900});
  Release({200, 900});
  StepSeconds(2);
  EXPECT_NEAR(list->offset(), 800, 0.01);

  for (const bool elastic : {true, false}) {
    list->elastic = elastic;
    list->set_normalizedPosition(0);
    Drag({200, 500}, {200, 400});
    // Pulled 100 past the start, an elastic list gives way by a part of that, between 20 and 50,
    // and springs back after the release. A rigid one doesn't move.
    EXPECT_NEAR(list->offset(), elastic ? -35 : 0, elastic ? 15 : 0.01);
    Release({200, 400});
    StepSeconds(2);
    EXPECT_NEAR(list->offset(), 0, 0.01);
  }
}

TEST_F(Widgets, TheWheelAndTheBarScrollToo) {
  Build(kList);
  const auto list = Get<ScrollView>("List");
  // The wheel goes to what lies under the pointer, so the pointer has to be over the list first.
  input::MovePointer({200, 400});
  input::TurnWheel({0, -2});
  StepSeconds(1);
  EXPECT_NEAR(list->offset(), 2 * list->wheelStep, 0.1);

  list->set_offset(0);
  Step();
  // The handle is 200 / 1000 of the bar's 200, so 40 high, and has 160 to travel. Pulling it down
  // by 80 is half of that and moves its lower edge from 540 to 460.
  Drag({420, 575}, {420, 495});
  Release({420, 495});
  EXPECT_NEAR(list->normalizedPosition(), 0.5, 0.001);
  EXPECT_NEAR(ui::ScreenRect(*scene::Find("Handle")).y, 460, 0.1);

  // Content shorter than the view leaves nothing to scroll: the offset returns to 0 and the handle
  // is no longer drawn.
  list->content->set_size({0, 100});
  StepSeconds(2);
  EXPECT_NEAR(list->offset(), 0, 0.01);
  EXPECT_FALSE(Get<Image>("Handle")->enabled());
}

}  // namespace
}  // namespace platform
