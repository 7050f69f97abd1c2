#include "game/gameplay/scenery/random_move.h"

#include "game/gameplay/run/my_game_assitant.h"
#include "platform/animation/tween.h"
#include "platform/scene/scene_object.h"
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
    tween::LocalMove(transform(), movePos, seconds).SetEase(MyGameAssitant::GetRandomEase());
    co_yield WaitForSeconds(seconds);
  }
}

void RandomMove::OnChangePlayMode(SessionAssistant::Mode mode) {
  if (mode != SessionAssistant::Mode::Playing) return;
  tween::Kill(transform());
  StopAllRoutines();
  if (object().activeInHierarchy()) StartRoutine(IWander());
}
