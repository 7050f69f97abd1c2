#pragma once

// The frame rate, measured over every ten frames from the launch on.
namespace Ondrix::FPSMonitor {

// A launch method.
void Initialize();

// Returns whether `fps` is a measurement: not before the first, nor while the rate rounds to 0.
bool GetFPS(float& fps);

}  // namespace Ondrix::FPSMonitor
