/*
 * Moves an effect from a start to a target and tells its listeners on arrival. SetTarget or
 * SetTweenInfo stores the course, BeforeLauch resets the completion flag, and Launch starts Fly,
 * which runs the whole flight in order. Subclasses add to it by shifting the start in BeforeLauch
 * and by prolonging the end in Death.
 */
#include "game/gameplay/effects/my_strike_effect.h"

#include <utility>

#include "framework/ui/audio/content_sound.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "platform/animation/tween.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/trail_renderer.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr const char* kDeparture = "OnAwake";
constexpr const char* kArrival = "OnDeath";

}  // namespace

void MyStrikeEffect::Describe(Type<MyStrikeEffect>& type) {
  type.Base<MyIEffect>()
      .Base<ISounded>()
      .Base<IAnimated>()
      .State("startPos", &MyStrikeEffect::startPos)
      .State("targetPosition", &MyStrikeEffect::targetPosition)
      .State("tweenTime", &MyStrikeEffect::tweenTime)
      .State("tweenType", &MyStrikeEffect::tweenType);
}

void MyStrikeEffect::SetTarget(Vector3 start, Vector3 end, float seconds, Ease ease) {
  startPos = start;
  targetPosition = end;
  tweenTime = seconds;
  tweenType = ease == Ease::Unset ? MyGameAssitant::GetRandomEase() : ease;
}

void MyStrikeEffect::SetTweenInfo(Ref<Transform> start, Ref<Transform> end, float seconds, Ease ease) {
  target = end;
  // Positions are read once, so later movement of either transform does not bend the course.
  startPos = start->position();
  targetPosition = end->position();
  tweenTime = seconds;
  tweenType = ease;
}

void MyStrikeEffect::DespawnItem() {
  // Also drops the listeners of a flight that was cut short, which would otherwise be called by
  // the next user's flight.
  onReach.Clear();
  MyIEffect::DespawnItem();
}

std::vector<std::string> MyStrikeEffect::GetSoundNames() const { return {kDeparture, kArrival}; }

// Tweens outlast hiding, and those of a flight cut short would drag the next one off its course.
void MyStrikeEffect::OnDisable() { tween::Kill(transform()); }

Routine MyStrikeEffect::Fly() {
  Announce(kDeparture);
  co_yield BeforeLogic(startPos);

  LeaveBehind(kDeparture);
  startPosition = transform().position();
  const Latch arrived;
  RunFlightTween(arrived.Opener());
  // Goes on only when both the time has passed and the tween has reported its end.
  co_yield WaitForSeconds(tweenTime);
  co_yield arrived;

  LeaveBehind(kArrival);
  Announce(kArrival);
  // Emptied before the listeners run, so a listener that returns this effect to the pool does not
  // clear the list being called.
  std::exchange(onReach, {})();
  co_yield Death();
  while (animator_ && animator_->IsPlaying()) co_yield NextFrame{};
  // Set last, after Death and the arrival clip, because IsComplete reports it.
  isComplete_ = true;
  tween::Kill(transform());
}

Routine MyStrikeEffect::BeforeLogic(Vector3 start) {
  transform().set_localScale(Vector3(1));
  transform().set_position(start);
  co_yield NextFrame{};
}

void MyStrikeEffect::RunFlightTween(Callback<> action) {
  tween::MoveX(transform(), targetPosition.x, tweenTime).SetEase(tweenType);
  // Only the y tween reports the end, as both have the same time and ease. Nothing changes z,
  // which stays as placed.
  tween::MoveY(transform(), targetPosition.y, tweenTime).SetEase(tweenType).OnComplete(std::move(action));
}

void MyStrikeEffect::Announce(const std::string& moment) {
  if (sound_) sound_->Play(moment);
  if (animator_) animator_->Play(moment);
}

void MyStrikeEffect::LeaveBehind(const std::string& childName) {
  const Ref<Transform> child = transform().Find(childName);
  if (!child) return;
  // Moved up to the effect's own parent, so that it does not follow the flight or get hidden with
  // the effect.
  child->SetParent(transform().parent());
  child->object().SetActive(true);
}

void MyNodeEffect::Describe(Type<MyNodeEffect>& type) {
  type.Base<MyStrikeEffect>().Field("offsetRange", &MyNodeEffect::offsetRange);
}

void MyNodeEffect::BeforeLauch() {
  // The base call resets the completion flag.
  MyStrikeEffect::BeforeLauch();
  random::Generator& chance = random::cosmetic();
  const Vector3 offset{chance.Range(-offsetRange.x, offsetRange.x), chance.Range(-offsetRange.y, offsetRange.y), 0};
  const Ref<Transform> parent = transform().parent();
  // Adds to the stored start, so set the course anew before each play. With a range of 2 and a
  // parent scale of 0.5, the shift is at most 1 in world units.
  startPos += parent ? offset * parent->worldScale() : offset;
}

Routine MyNodeEffect::Death() {
  // The waits follow one another, so their times add up.
  if (trail_) co_yield WaitForSeconds(trail_->time);
  if (trailEffect) co_yield WaitForSeconds(trailEffect->time());
}
