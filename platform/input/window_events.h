#pragma once

namespace platform {

// Queues the input that reached the window since the last call, and follows its size and state. Closing it requests
// the quit.
void PumpWindowEvents();

}  // namespace platform
