/*
 * Drains SDL's event queue and turns each event into calls on `input`, `screen` or `application`.
 * `Dispatch` picks the handler by the event's type, and small helpers first translate SDL's key
 * codes, buttons and coordinates into the platform's own. Only touches need memory between events:
 * `fingers` holds which system finger owns which pointer id, from its press to its release.
 */
#include "platform/input/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/system/application.h"

namespace platform {
namespace {

// The system's finger of each of our finger ids.
std::vector<std::optional<SDL_FingerID>> fingers;

// Counts on from `first`, so the letters, digits and function keys of `Key` must stay in unbroken
// runs in SDL's order. For example, `SDLK_c - SDLK_a` is 2, and two steps from `Key::A` is
// `Key::C`.
Key Offset(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// Left and right modifiers share one key, as do the two enter keys. A code without a counterpart
// becomes `Key::None`, which `Dispatch` still hands on.
Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Digit0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    default: return Key::None;
  }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

// SDL names a whole window cell, so the half moves the position to its middle: (10, 20) goes into
// `ToPixels` as (10.5, 20.5).
Vector2 MouseToPixels(int x, int y) { return screen::ToPixels(Vector2(x, y) + 0.5f); }

void OnMouseButton(const SDL_MouseButtonEvent& event) {
  const std::optional<MouseButton> button = ButtonOf(event.button);
  // SDL also makes mouse events out of touches. `OnFinger` reports those already, so without this
  // test one tap would press two pointers.
  if (!button || event.which == SDL_TOUCH_MOUSEID) return;
  const auto report = event.state == SDL_PRESSED ? input::PressPointer : input::ReleasePointer;
  report(MouseToPixels(event.x, event.y), kMousePointer, *button);
}

// A finger's pointer id is its index in `fingers`. Entries are emptied but not erased, so the ids
// of the other fingers hold: when finger 0 of two lifts, the other stays 1 and the next press
// takes 0.
void OnFinger(const SDL_TouchFingerEvent& event) {
  // A trackpad reports fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT || event.touchId == SDL_MOUSE_TOUCHID) return;

  auto finger = std::find(fingers.begin(), fingers.end(), event.fingerId);
  if (finger == fingers.end()) {
    // A motion or release of a finger without an entry has no press to belong to, so it must not
    // take an id.
    if (event.type != SDL_FINGERDOWN) return;
    finger = std::find(fingers.begin(), fingers.end(), std::nullopt);
    // Growing may move the vector's storage, so the iterator has to be the one that `emplace`
    // returns.
    if (finger == fingers.end()) finger = fingers.emplace(finger);
    *finger = event.fingerId;
  }

  const int pointer = static_cast<int>(finger - fingers.begin());
  // SDL gives finger positions as fractions of the window with Y pointing down. On a screen of 800
  // by 600, (0.25, 0.1) becomes (200, 540).
  const Vector2 position = Vector2(event.x, 1 - event.y) * screen::size();
  if (event.type == SDL_FINGERDOWN) {
    input::PressPointer(position, pointer);
  } else if (event.type == SDL_FINGERMOTION) {
    input::MovePointer(position, pointer);
  } else {
    input::ReleasePointer(position, pointer);
    finger->reset();
  }
}

// Once the focus is gone, the release of a held key goes to another window, and the key would stay
// down here without `ReleaseAll`.
void OnWindow(const SDL_WindowEvent& event) {
  screen::Refresh();
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) input::ReleaseAll();
}

void Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: application::RequestQuit(); break;
    case SDL_WINDOWEVENT: OnWindow(event.window); break;
    case SDL_KEYDOWN: input::PressKey(KeyOf(event.key.keysym.sym)); break;
    case SDL_KEYUP: input::ReleaseKey(KeyOf(event.key.keysym.sym)); break;
    case SDL_TEXTINPUT: input::TypeText(event.text.text); break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) input::MovePointer(MouseToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: OnFinger(event.tfinger); break;
    default: break;
  }
}

}  // namespace

void PumpWindowEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
}

}  // namespace platform
