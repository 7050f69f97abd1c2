/*
 * Moves an object between random local positions in an endless routine that waits, draws a target,
 * a duration and an ease, and then glides frame by frame. `Start` launches the routine and
 * subscribes to the session's mode changes, and a change to `Playing` replaces the running routine
 * with a new one.
 */
#include "game/gameplay/scenery/random_move.h"

#include <algorithm>

#include "game/gameplay/run/my_game_assitant.h"
#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/system/random.h"

namespace {

float Between(Vector2 bounds) { return random::Range(bounds.x, bounds.y); }

}  // namespace

void RandomMove::Describe(Type<RandomMove>& type) {
  type.Base<Component>()
      .Field("waitTime", &RandomMove::waitTime)
      .Field("moveTime", &RandomMove::moveTime)
      .Field("limitX", &RandomMove::limitX)
      .Field("limitY", &RandomMove::limitY)
      .State("movePos", &RandomMove::movePos);
}

void RandomMove::Start() {
  StartRoutine(IWander());
  if (const auto session = SessionAssistant::Instance()) {
    session->OnChangePlayMode.Add(this, &RandomMove::OnChangePlayMode);
  }
}

void RandomMove::OnDestroy() {
  if (const auto session = SessionAssistant::Instance()) {
    session->OnChangePlayMode.Remove(this, &RandomMove::OnChangePlayMode);
  }
}

Routine RandomMove::IWander() {
  while (true) {
    co_yield WaitForSeconds(Between(waitTime));
    movePos.x = Between(limitX);
    movePos.y = Between(limitY);
    const float seconds = Between(moveTime);
    const Ease ease = MyGameAssitant::GetRandomEase();
    // It glides by itself: a tween for every move of scenery that never rests would allocate in every run.
    const Vector3 from = transform().localPosition();
    // A drawn duration of 0 skips the loop, and with it the division by `seconds`.
    for (float elapsed = 0; elapsed < seconds;) {
      co_yield NextFrame();
      elapsed += time::delta();
      // The last frame usually overshoots, so progress is capped: 2.01 of 2 seconds counts as 1.
      transform().set_localPosition(Lerp(from, movePos, Eased(ease, std::min(elapsed / seconds, 1.0f))));
    }
    // Lands exactly on the target, also when the loop did not run.
    transform().set_localPosition(movePos);
  }
}

void RandomMove::OnChangePlayMode(SessionAssistant::Mode mode) {
  if (mode != SessionAssistant::Mode::Playing) return;
  tween::Kill(transform());
  // The old routine must end first, or two of them would write the same position.
  StopAllRoutines();
  if (object().activeInHierarchy()) StartRoutine(IWander());
}
