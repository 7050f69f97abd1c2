#pragma once

#include <span>
#include <string>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/input/key.h"

namespace platform {

enum class MouseButton { Left, Right, Middle };

// The mouse's place among the pointers. Fingers count from 0.
inline constexpr int kMousePointer = -1;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
  // `PointerCancel` ends a press that must not count as a click.
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };

  Kind kind = Kind::PointerMove;
  int pointer = kMousePointer;
  MouseButton button = MouseButton::Left;  // `Left` for a finger
  Vector2 position;                        // for `Wheel`, where the mouse is
  Vector2 wheel;                           // in notches; up and right are positive
  Key key = Key::None;
  bool isRepeat = false;  // a `KeyDown` of a key that was held already
  std::string text;       // UTF-8
};

}  // namespace platform

// This frame's input. Positions are pixels from the bottom left. "Down" and "up" mean that it happened in this frame;
// both hold when a press and its release fall within one.
namespace platform::input {

// In the order they happened.
std::span<const InputEvent> events();

bool IsDown(Key key);
bool IsHeld(Key key);
bool IsUp(Key key);
// While `taker` exists, no key counts as down, held or up. `events` still has them, for the UI in front.
void WithholdKeys(Ref<Object> taker);

bool IsDown(MouseButton button);
bool IsHeld(MouseButton button);
bool IsUp(MouseButton button);
Vector2 mousePosition();
Vector2 wheel();

// In the order they began. Each is seen as `Began` and as ended for one frame, so one that does both within a frame
// ends in the next.
std::span<const Touch> touches();

// These queue input for the next frame. The window, the driver and tests all come through here.
void PressPointer(Vector2 position, int pointer = kMousePointer, MouseButton button = MouseButton::Left);
void MovePointer(Vector2 position, int pointer = kMousePointer);
void ReleasePointer(Vector2 position, int pointer = kMousePointer, MouseButton button = MouseButton::Left);
void TurnWheel(Vector2 notches);
void PressKey(Key key);
void ReleaseKey(Key key);
void TypeText(std::string text);
// Lets go of every key, and cancels every press.
void ReleaseAll();

// For the engine's loop: makes what was queued this frame's input.
void BeginFrame();

}  // namespace platform::input
