/*
 * Sets the frame rate and keeps the screen awake, then waits a frame before it raises the two
 * launch flags.
 */
#include "framework/ui/startup/initial_point.h"

#include "platform/system/application.h"

namespace InitialPoint {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

Routine Logic() {
  application::set_targetFrameRate(kFrameRate);
  application::set_sleepTimeout(application::kNeverSleep);
  co_yield NextFrame();
  isLaunched = true;
  IsLevelsLoaded = true;
}

}  // namespace InitialPoint
