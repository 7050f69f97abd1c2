/*
 * Keeps two views of the input: the queue, as of the latest report, and the frame, which the game
 * reads. The press, move and release functions check against the queue's view, so a repeated press
 * or a stray release of a pointer adds no event. BeginFrame clears the frame's momentary state,
 * replays touch events held over from before, then takes the queued events and applies them in
 * order. What arrives after that waits for the next frame.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace platform::input {
namespace {

using Kind = InputEvent::Kind;

// BeginFrame clears the two momentary flags but not isHeld. A press and release within one frame
// leave isDown and isUp set and isHeld false.
struct Switch {
  void BeginFrame() { isDown = isUp = false; }
  void Press() { isDown = isHeld = true; }
  void Release() {
    isHeld = false;
    isUp = true;
  }

  bool isDown = false, isHeld = false, isUp = false;
};

struct Press {
  int pointer;
  MouseButton button;
  Vector2 position;
};

// The input as it will stand once the queue has been applied.
struct Queue {
  std::vector<InputEvent> events;
  std::vector<Press> presses;
  std::vector<Key> keys;
  Vector2 mousePosition;
};

struct Frame {
  std::vector<InputEvent> events;
  // Sized by F12, so a key placed after it in the enum would index out of range.
  std::array<Switch, static_cast<std::size_t>(Key::F12) + 1> keys;
  std::array<Switch, 3> buttons;
  Vector2 mousePosition, wheel;
  std::vector<Touch> touches;
  // What a finger did after the beginning or the end that this frame shows.
  std::vector<InputEvent> lateTouchEvents;
};

Queue queue;
Frame frame;
std::vector<Ref<Object>> keyTakers;

Switch& SwitchOf(Key key) { return frame.keys[static_cast<std::size_t>(key)]; }
Switch& SwitchOf(MouseButton button) { return frame.buttons[static_cast<std::size_t>(button)]; }

// While a taker lives, callers get a blank switch, but the real one is still updated. A key held
// throughout therefore reads as held again afterwards, without a new isDown.
Switch VisibleSwitchOf(Key key) {
  std::erase_if(keyTakers, [](Ref<Object> taker) { return !taker; });
  return keyTakers.empty() ? SwitchOf(key) : Switch();
}

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

auto FindPress(int pointer, MouseButton button) {
  return std::ranges::find_if(queue.presses,
                              [&](const Press& press) { return press.pointer == pointer && press.button == button; });
}

void QueuePointer(Kind kind, Vector2 position, int pointer, MouseButton button) {
  if (pointer == kMousePointer) queue.mousePosition = position;
  // The mouse can have several buttons pressed; each press follows the pointer, so ReleaseAll
  // cancels it at the latest position.
  for (Press& press : queue.presses) {
    if (press.pointer == pointer) press.position = position;
  }
  queue.events.push_back({.kind = kind, .pointer = pointer, .button = button, .position = position});
}

void ApplyMouse(const InputEvent& event) {
  frame.mousePosition = event.position;
  if (event.kind == Kind::PointerDown) {
    SwitchOf(event.button).Press();
  } else if (event.kind != Kind::PointerMove) {
    // Both a release and a cancel let go of the button.
    SwitchOf(event.button).Release();
  }
}

// Lets a touch show one beginning or end per frame. Down, move and up within a frame show Began at
// the moved position, and the up waits for the next frame. Once one event of a finger waits, its
// later ones must too, or they would overtake it.
bool MustWait(const InputEvent& event, const Touch& touch) {
  if (std::ranges::count(frame.lateTouchEvents, event.pointer, &InputEvent::pointer) > 0) return true;
  return HasEnded(touch) || (touch.phase == TouchPhase::Began && event.kind != Kind::PointerMove);
}

void ApplyTouch(const InputEvent& event) {
  const auto touch = std::ranges::find(frame.touches, event.pointer, &Touch::fingerId);
  if (touch == frame.touches.end()) {
    if (event.kind == Kind::PointerDown) frame.touches.push_back({event.pointer, event.position});
    return;
  }
  if (MustWait(event, *touch)) {
    frame.lateTouchEvents.push_back(event);
    return;
  }
  touch->position = event.position;
  // Began stays as it is, so a finger that lands and moves in one frame is still seen to begin.
  if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
  if (event.kind == Kind::PointerUp) touch->phase = TouchPhase::Ended;
  if (event.kind == Kind::PointerCancel) touch->phase = TouchPhase::Canceled;
}

void Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::KeyDown:
      // A repeat remains in the events but does not set isDown again.
      if (!event.isRepeat) SwitchOf(event.key).Press();
      break;
    case Kind::KeyUp: SwitchOf(event.key).Release(); break;
    // Text is read from the events.
    case Kind::Text: break;
    case Kind::Wheel: frame.wheel += event.wheel; break;
    default: event.pointer == kMousePointer ? ApplyMouse(event) : ApplyTouch(event);
  }
}

void AgeTouches() {
  std::erase_if(frame.touches, HasEnded);
  for (Touch& touch : frame.touches) touch.phase = TouchPhase::Stationary;
  // ApplyTouch may put events back on the list, so the loop runs over a copy taken out of it.
  // After two taps in one frame, the first up ends the touch here and the second down and up wait
  // again.
  for (const InputEvent& event : std::exchange(frame.lateTouchEvents, {})) ApplyTouch(event);
}

}  // namespace

std::span<const InputEvent> events() { return frame.events; }

bool IsDown(Key key) { return VisibleSwitchOf(key).isDown; }
bool IsHeld(Key key) { return VisibleSwitchOf(key).isHeld; }
bool IsUp(Key key) { return VisibleSwitchOf(key).isUp; }
void WithholdKeys(Ref<Object> taker) { keyTakers.push_back(taker); }

bool IsDown(MouseButton button) { return SwitchOf(button).isDown; }
bool IsHeld(MouseButton button) { return SwitchOf(button).isHeld; }
bool IsUp(MouseButton button) { return SwitchOf(button).isUp; }
Vector2 mousePosition() { return frame.mousePosition; }
Vector2 wheel() { return frame.wheel; }

std::span<const Touch> touches() { return frame.touches; }

void PressPointer(Vector2 position, int pointer, MouseButton button) {
  if (FindPress(pointer, button) != queue.presses.end()) return;
  queue.presses.push_back({pointer, button, position});
  QueuePointer(Kind::PointerDown, position, pointer, button);
}

void MovePointer(Vector2 position, int pointer) {
  // The mouse moves without a press, as when hovering; a finger exists only while it is down.
  if (pointer != kMousePointer && FindPress(pointer, MouseButton::Left) == queue.presses.end()) return;
  QueuePointer(Kind::PointerMove, position, pointer, MouseButton::Left);
}

void ReleasePointer(Vector2 position, int pointer, MouseButton button) {
  const auto press = FindPress(pointer, button);
  if (press == queue.presses.end()) return;
  queue.presses.erase(press);
  QueuePointer(Kind::PointerUp, position, pointer, button);
}

void TurnWheel(Vector2 notches) {
  queue.events.push_back({.kind = Kind::Wheel, .position = queue.mousePosition, .wheel = notches});
}

void PressKey(Key key) {
  if (key == Key::None) return;
  // Looks at the queue's keys, not the frame's, so a second press before the next frame already
  // counts as a repeat.
  const bool isRepeat = std::ranges::count(queue.keys, key) > 0;
  if (!isRepeat) queue.keys.push_back(key);
  queue.events.push_back({.kind = Kind::KeyDown, .key = key, .isRepeat = isRepeat});
}

void ReleaseKey(Key key) {
  // A release of a key that is not held is dropped.
  if (std::erase(queue.keys, key) > 0) queue.events.push_back({.kind = Kind::KeyUp, .key = key});
}

void TypeText(std::string text) { queue.events.push_back({.kind = Kind::Text, .text = std::move(text)}); }

void ReleaseAll() {
  while (!queue.keys.empty()) ReleaseKey(queue.keys.front());
  // The presses are taken out first, because QueuePointer walks queue.presses itself.
  for (const Press& press : std::exchange(queue.presses, {})) {
    QueuePointer(Kind::PointerCancel, press.position, press.pointer, press.button);
  }
}

void BeginFrame() {
  for (Switch& key : frame.keys) key.BeginFrame();
  for (Switch& button : frame.buttons) button.BeginFrame();
  frame.wheel = {};
  // Must come before the new events are applied, so that held-over touch events keep their place
  // ahead of them.
  AgeTouches();

  frame.events.clear();
  // The swap hands the emptied vector back to the queue, so its memory is reused. Spans from
  // events() and touches() hold only until the next call.
  frame.events.swap(queue.events);
  for (const InputEvent& event : frame.events) Apply(event);
}

}  // namespace platform::input
