#pragma once

#include <string>

#include "platform/base/math.h"

// The window, or the picture that stands in for it off screen. Positions are pixels from the bottom left.
namespace platform::screen {

int width();
int height();
Vector2 size();
// Pixels to a window point: 2 on a typical HiDPI display.
float scale();
// Minimised or hidden, so that nothing of it can be seen.
bool isHidden();
// Of the display that shows the window, in hertz; 0 where it is not known.
int refreshRate();

// A full screen keeps the desktop's mode. Throws `std::invalid_argument` for a size that no screen can have.
void SetResolution(int width, int height, bool isFullScreen = false);
void set_title(const std::string& title);

// Window events give points from the top left.
Vector2 ToPixels(Vector2 windowPoint);
// For the event pump, after any event of the window: reads its size and state again.
void Refresh();

// For the engine. Off screen, nothing of SDL is started before the first drawing. Throws `StartupError`.
void Open(int width, int height, bool isOffScreen);
void Close();

}  // namespace platform::screen
