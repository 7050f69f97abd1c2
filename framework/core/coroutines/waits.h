#pragma once

#include "framework/vocabulary.h"

namespace Ondrix::Coroutines {

// Until that much game time has passed since this call.
Routine Wait(float seconds);
// Counts down by the frame's time at each of its own steps, the first one included.
Routine WaitRel(float seconds);
// Ends in its step number `count`.
Routine SkipFrames(int count);

}  // namespace Ondrix::Coroutines
