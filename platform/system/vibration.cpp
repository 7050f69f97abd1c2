/*
 * Turns vibration requests into rumble on each connected gamepad that has a motor. `Start` and
 * `Cancel` note the call in the journal and then go through `Rumble`, which finds no gamepads in a
 * simulated engine.
 */
#include "platform/system/vibration.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/application.h"
#include "platform/system/journal.h"

namespace platform::vibration {
namespace {

constexpr std::int64_t kPulseMs = 250;
constexpr std::int64_t kLongestMs = 60'000;
constexpr Uint16 kStrength = 0xC000;

// A gamepad stays open once it is found: closing it would stop its motor.
std::vector<SDL_Joystick*> GamepadsWithMotor() {
  std::vector<SDL_Joystick*> gamepads;
  if (application::isSimulated()) return gamepads;
  if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return gamepads;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    // Gives null unless the gamepad is already open; reusing that handle keeps repeated calls from
    // adding to SDL's count of opens.
    SDL_Joystick* gamepad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    if (!gamepad) gamepad = SDL_JoystickOpen(index);
    if (gamepad && SDL_JoystickHasRumble(gamepad)) gamepads.push_back(gamepad);
  }
  return gamepads;
}

void Rumble(Uint16 strength, std::int64_t milliseconds) {
  // Limited before the cast: 4294967297 would otherwise wrap to 1 in 32 bits.
  const auto length = static_cast<Uint32>(std::min(milliseconds, kLongestMs));
  for (SDL_Joystick* gamepad : GamepadsWithMotor()) SDL_JoystickRumble(gamepad, strength, strength, length);
}

}  // namespace

void Start(std::int64_t milliseconds) {
  if (milliseconds <= 0) return;
  journal::Record("vibrate:", std::to_string(milliseconds));
  Rumble(kStrength, milliseconds);
}

void Cancel() {
  journal::Record("vibrate:cancel");
  // Strength 0 stops a running rumble.
  Rumble(0, 0);
}

void Pulse() { Start(kPulseMs); }

bool hasMotor() { return application::isSimulated() || !GamepadsWithMotor().empty(); }

}  // namespace platform::vibration
