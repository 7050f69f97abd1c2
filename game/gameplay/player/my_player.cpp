/*
 * Dresses the hero, shows and hides its figure with the play mode, and times two boosts.
 * AwaitOutfit waits for the character manager, then lets OnChangeCharacter build the body that
 * replaces the one in pBody; the mode, level, attack and death handlers all act on that body. A
 * boost pairs an effect with a bar: SetBoost refills its seconds, and one CountDown routine per
 * boost drains them and ends by hiding both. OnLoaded has to fill those pairs before a boost is
 * shown.
 */
#include "game/gameplay/player/my_player.h"

#include "framework/core/values/krandom_extensions.h"
#include "framework/ui/audio/audio_assistant.h"
#include "game/gameplay/effects/my_spawn_pool.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/project.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/widgets/slider.h"

void MyPlayer::Describe(Type<MyPlayer>& type) {
  type.Base<Component>()
      .Field("effectRoot", &MyPlayer::effectRoot)
      .Field("powerUpEffect", &MyPlayer::powerUpEffect)
      .Field("shieldEffect", &MyPlayer::shieldEffect)
      .Field("powwerUpBar", &MyPlayer::powwerUpBar)
      .Field("shieldBar", &MyPlayer::shieldBar)
      .Field("startEffect", &MyPlayer::startEffect)
      .Field("camFollowRoot", &MyPlayer::camFollowRoot)
      .Field("hitEffects", &MyPlayer::hitEffects)
      .State("pBody", &MyPlayer::pBody)
      .State("targetParent", &MyPlayer::targetParent)
      .State("isPowerUp", &MyPlayer::isPowerUp, &MyPlayer::set_isPowerUp)
      .State("isShield", &MyPlayer::isShield, &MyPlayer::set_isShield)
      .State("powerUpTime", &MyPlayer::powerUpTime)
      .State("shieldTime", &MyPlayer::shieldTime);
}

void MyPlayer::SetBoost(FieldBoosItem::BoostType type) {
  switch (type) {
    case FieldBoosItem::BoostType::PowerUp:
      AudioAssistant::Shot("powerup");
      Refill(powerUp_, Project::Instance()->powerUpTime);
      break;
    case FieldBoosItem::BoostType::Shield:
      AudioAssistant::Shot("shield");
      Refill(shield_, Project::Instance()->shieldTime);
      break;
  }
}

void MyPlayer::AttackEffect(Vector3 targetPos) {
  if (const Template effect = Ondrix::Utilities::KRandomExtensions::GetRandom(hitEffects)) {
    MySpawnPool::Instance()->GetItem(MySpawnPool::ItemType::Other, effect)->set_position(targetPos);
  }
  // A strike fades back to the last looping clip, which must not be the opening dance.
  pBody->Idle();
  pBody->AttackAni();
}

void MyPlayer::Die() {
  pBody->PlayerDie();
  // Ending the boosts here stops their countdowns before they run out, so death does not play
  // "boostdown".
  shield_.End();
  powerUp_.End();
}

void MyPlayer::OnLoaded() {
  if (!effectRoot || !powerUpEffect || !shieldEffect || !powwerUpBar || !shieldBar || !startEffect || !camFollowRoot) {
    throw ContentError("MyPlayer needs its three effects, both bars, effectRoot and camFollowRoot");
  }
  powerUp_.effect = powerUpEffect;
  powerUp_.bar = powwerUpBar;
  shield_.effect = shieldEffect;
  shield_.bar = shieldBar;
}

void MyPlayer::Awake() { SessionAssistant::Instance()->OnChangePlayMode.Add(this, &MyPlayer::OnChangeMode); }

void MyPlayer::Boost::Show(bool isShown) {
  isOn = isShown;
  effect->SetActive(isShown);
  bar->object().SetActive(isShown);
}

void MyPlayer::Boost::End() {
  countdown.Stop();
  secondsLeft = 0;
  Show(false);
}

Routine MyPlayer::AwaitOutfit() {
  while (!CharacterManager::IsInitalized) co_yield NextFrame();

  CharacterManager::Instance()->onChangeCurCharacter.Add(this, &MyPlayer::OnChangeCharacter);
  // The event reports later changes; the outfit already chosen is applied by this direct call.
  OnChangeCharacter(CharacterManager::CharacterSetInfoData);
  SessionAssistant::OnChangeLevel.Add(this, &MyPlayer::OnChangeLevel);
  set_isPowerUp(false);
  set_isShield(false);
}

void MyPlayer::Refill(Boost& boost, float seconds) {
  boost.secondsLeft = seconds;
  // A running countdown reads secondsLeft afresh each frame, so a second pickup just tops it up: 2
  // seconds left of 5 become 5 again, not 7. Starting another routine would drain the same boost
  // twice as fast.
  if (!boost.countdown) boost.countdown = StartRoutine(CountDown(&boost, seconds));
}

Routine MyPlayer::CountDown(Boost* boost, float seconds) {
  boost->Show(true);
  boost->bar->set_value(1);
  while (boost->secondsLeft > 0) {
    co_yield NextFrame();
    boost->secondsLeft -= time::delta();
    // The divisor stays the length given at the start, so 2 seconds left of 5 put the bar at 0.4.
    boost->bar->set_value(boost->secondsLeft / seconds);
  }
  boost->End();
  AudioAssistant::Shot("boostdown");
}

void MyPlayer::OnChangeCharacter(const CharacterSet& info) {
  const Ref<PlayerBody> dressed = CharacterManager::Instance()->Dress(info, transform());
  if (!dressed) return;

  // The menu's view hangs from the body, and must not move with a change of outfit.
  if (pBody) dressed->mTrans->set_position(pBody->mTrans->position());
  // Both roots move to the new body before the old one is destroyed, since children go with their
  // parent.
  camFollowRoot->SetParent(dressed->mTrans);
  camFollowRoot->ResetLocal();
  effectRoot->SetParent(dressed->bodyTrans);
  effectRoot->ResetLocal();
  if (pBody) Destroy(pBody->object());
  pBody = dressed;
  // The figure stays hidden until the next change to Playing.
  pBody->object().SetActive(false);
}

void MyPlayer::OnChangeMode(SessionAssistant::Mode mode) {
  if (!pBody) return;

  const bool isPlaying = mode == SessionAssistant::Mode::Playing;
  pBody->object().SetActive(isPlaying);
  if (isPlaying) {
    pBody->PlayAni(CharacterManager::Instance()->GetCurDanceAni());
    startEffect->transform().set_position(pBody->bodyRotationRoot->position());
    AudioAssistant::Shot("start");
  }
  startEffect->SetActive(isPlaying);
}

void MyPlayer::OnChangeLevel(bool isLoaded) {
  // On false the hero returns to its parent's origin; on true it stays where it was placed and
  // just goes idle.
  if (!isLoaded) pBody->mTrans->set_localPosition({});
  pBody->PlayAni("idle");
}
