/*
 * Plays a clip, calls `onReach` at its end and reports completion after a further delay. Emit
 * builds on this for texts: it takes a pooled instance, places and fills it, then plays it.
 */
#include "game/gameplay/effects/my_ui_text_effect.h"

#include "game/gameplay/run/my_game_assitant.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"

void AnimationEffectPool::Describe(Type<AnimationEffectPool>& type) {
  type.Base<MyIEffect>()
      .Field("ani", &AnimationEffectPool::ani)
      .Field("aniAfterDelay", &AnimationEffectPool::aniAfterDelay);
}

void AnimationEffectPool::DespawnItem() {
  isComplete_ = false;
  onReach = {};
  MyIEffect::DespawnItem();
}

Routine AnimationEffectPool::Logic() {
  ani->Play();
  // The clip is first polled after a tenth of a second, so even a shorter one calls `onReach` no
  // sooner.
  co_yield WaitForSeconds(0.1f);
  while (ani->isPlaying()) co_yield NextFrame{};
  onReach();
  co_yield WaitForSeconds(aniAfterDelay);
  isComplete_ = true;
}

void MyUITextEffect::Describe(Type<MyUITextEffect>& type) {
  type.Base<AnimationEffectPool>().Field("label", &MyUITextEffect::label);
}

void MyUITextEffect::Emit(Vector3 position, const std::string& message, Color color, float /*scale*/,
                          Template reference) {
  const Ref<Transform> item = MySpawnPool::Instance()->GetItem(MySpawnPool::ItemType::UI, reference);
  item->SetParent(MyGameAssitant::Instance()->effectPoolTrans);
  // Resetting comes before placing, as it would undo the position.
  item->ResetLocal();
  item->set_position(position);

  // `reference` must carry a MyUITextEffect on its root, since the result is used unchecked.
  const Ref<MyUITextEffect> effect = item->GetComponent<MyUITextEffect>();
  effect->label->set_color(color);
  effect->SetScore(message);
  effect->Play();
}

void MyUITextEffect::SetScore(const std::string& score) { label->set_text(score); }
