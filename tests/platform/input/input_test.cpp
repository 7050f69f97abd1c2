/*
 * Drives the input queue by hand and checks what a frame reports. Presses, releases and text wait
 * until BeginFrame, which publishes them as events and as the key, pointer and touch states of
 * that frame. The state is global and outlives a test, so the tests finish with nothing held down.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include "platform/base/enums.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

std::vector<Kind> Kinds() {
  std::vector<Kind> kinds;
  for (const InputEvent& event : input::events()) kinds.push_back(event.kind);
  return kinds;
}

std::vector<std::string> NextTouches() {
  // Starts a new frame, so calling this also moves the touches on to their next phase.
  input::BeginFrame();
  std::vector<std::string> touches;
  for (const Touch& touch : input::touches()) {
    touches.push_back(std::to_string(touch.fingerId) + " " + EnumName(touch.phase));
  }
  return touches;
}

TEST(Input, AKeyIsDownOnceHoweverOftenItRepeats) {
  input::PressKey(Key::Left);
  EXPECT_FALSE(input::IsDown(Key::Left));
  input::BeginFrame();
  EXPECT_TRUE(input::IsDown(Key::Left));

  input::PressKey(Key::Left);
  input::BeginFrame();
  EXPECT_FALSE(input::IsDown(Key::Left));
  EXPECT_TRUE(input::IsHeld(Key::Left));
  EXPECT_TRUE(input::events()[0].isRepeat);

  input::ReleaseKey(Key::Left);
  input::BeginFrame();
  EXPECT_TRUE(input::IsUp(Key::Left));
  EXPECT_FALSE(input::IsHeld(Key::Left));
}

TEST(Input, EverythingWithinOneFrameIsSeenInOrderAndOnlyThen) {
  input::PressPointer({1, 2});
  input::TypeText("a");
  input::ReleasePointer({3, 4});
  input::TypeText("ü");
  input::TurnWheel({0, 1});
  input::BeginFrame();
  EXPECT_THAT(Kinds(), ElementsAre(Kind::PointerDown, Kind::Text, Kind::PointerUp, Kind::Text, Kind::Wheel));
  EXPECT_TRUE(input::IsDown(MouseButton::Left) && input::IsUp(MouseButton::Left));
  // The wheel was turned without a place of its own, so its event takes the last one of the
  // pointer.
  EXPECT_EQ(input::events().back().position, Vector2(3, 4));
  EXPECT_EQ(input::events()[1].text + input::events()[3].text, "aü");
  EXPECT_THAT(input::touches(), IsEmpty());

  input::BeginFrame();
  EXPECT_THAT(Kinds(), IsEmpty());
  EXPECT_EQ(input::wheel(), Vector2(0));
  EXPECT_EQ(input::mousePosition(), Vector2(3, 4));
}

TEST(Input, EachTouchShowsItsBeginningAndItsEndEvenWhenTheyAreQuick) {
  input::PressPointer({0, 0}, 0);
  input::PressPointer({5, 5}, 1);
  input::ReleasePointer({5, 5}, 1);
  // Finger 1 went down and up before this frame; its end is held back for the next one, so that
  // both phases are seen.
  EXPECT_THAT(NextTouches(), ElementsAre("0 Began", "1 Began"));
  EXPECT_FALSE(input::IsDown(MouseButton::Left));

  // This press comes while the old end is still waiting, so the finger ends first and begins a
  // frame later.
  input::PressPointer({6, 6}, 1);
  EXPECT_THAT(NextTouches(), ElementsAre("0 Stationary", "1 Ended"));
  input::MovePointer({1, 1}, 0);
  EXPECT_THAT(NextTouches(), ElementsAre("0 Moved", "1 Began"));
  input::ReleaseAll();
  EXPECT_THAT(NextTouches(), ElementsAre("0 Canceled", "1 Canceled"));
  EXPECT_THAT(NextTouches(), IsEmpty());
}

TEST(Input, ReleasingEverythingCancelsPressesAndSwallowsTheirLateReleases) {
  input::PressKey(Key::Right);
  input::PressPointer({1, 1});
  input::BeginFrame();

  input::ReleaseAll();
  input::ReleaseKey(Key::Right);
  input::ReleasePointer({1, 1});
  input::BeginFrame();
  // The late releases add no second KeyUp and no PointerUp.
  EXPECT_THAT(Kinds(), ElementsAre(Kind::KeyUp, Kind::PointerCancel));
  EXPECT_FALSE(input::IsHeld(Key::Right) || input::IsHeld(MouseButton::Left));
}

}  // namespace
}  // namespace platform
