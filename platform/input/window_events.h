#pragma once

namespace platform {

struct WindowState {
  bool isMinimized = false;
  bool isClosed = false;
};

// Queues the input that reached the window since the last call.
WindowState PumpWindowEvents();

}  // namespace platform
