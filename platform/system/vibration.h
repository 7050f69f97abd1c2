#pragma once

#include <cstdint>

// The device's motor: here, that of each gamepad. A simulated engine only records "vibrate:200" and "vibrate:cancel".
namespace platform::vibration {

// Does nothing for a length of 0 or less.
void Start(std::int64_t milliseconds);
void Cancel();
// The engine's own short vibration.
void Pulse();

// A simulated device has one.
bool hasMotor();

}  // namespace platform::vibration
