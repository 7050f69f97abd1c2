/*
 * Advances the clock once a frame in an endless coroutine; the getters return the stored results,
 * so a new scale shows only after its next step.
 */
#include "framework/runtime/game_time.h"

#include "framework/core/coroutines/global_coroutine.h"
#include "platform/scene/time.h"

namespace GameTime {
namespace {

float delta = 0;
float absolute = 0;

Routine UpdateTime() {
  while (true) {
    delta = time::delta() * scale;
    absolute += delta;
    co_yield NextFrame();
  }
}

}  // namespace

float DeltaTime() { return delta; }
float AbsoluteTime() { return absolute; }

void SetTime(float absoluteTime) { absolute = absoluteTime; }

// Call once: a second coroutine would add to the absolute time twice per frame.
void Initialize() { Ondrix::Coroutines::GlobalCoroutine::Run(UpdateTime()); }

}  // namespace GameTime
