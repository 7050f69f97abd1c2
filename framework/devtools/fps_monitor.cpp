#include "framework/devtools/fps_monitor.h"

#include <cmath>

#include "framework/core/coroutines/global_coroutine.h"
#include "platform/system/date.h"

namespace Ondrix::FPSMonitor {
namespace {

constexpr int kFramesPerMeasurement = 10;

float measuredFps = 30;
bool isDefined = false;

Routine Logic() {
  double start = date::secondsSinceStartup();
  for (int count = 1;; ++count) {
    if (count == kFramesPerMeasurement) {
      const double now = date::secondsSinceStartup();
      measuredFps = std::nearbyint(count / static_cast<float>(now - start));
      isDefined = measuredFps >= 1;
      count = 0;
      start = now;
    }
    co_yield NextFrame();
  }
}

}  // namespace

void Initialize() { Coroutines::GlobalCoroutine::Run(Logic()); }

bool GetFPS(float& fps) {
  fps = measuredFps;
  return isDefined;
}

}  // namespace Ondrix::FPSMonitor
