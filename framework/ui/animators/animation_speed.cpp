/*
 * Runs a clip at its own speed: `Start` chooses the clip and its starting point, and in real-time
 * mode `Update` moves it by hand and samples the pose.
 */
#include "framework/ui/animators/animation_speed.h"

#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

void AnimationSpeed::Describe(Type<AnimationSpeed>& type) {
  type.Base<Component>()
      .Field("speed", &AnimationSpeed::speed)
      .Field("offset", &AnimationSpeed::offset)
      .Field("realTimeScale", &AnimationSpeed::realTimeScale)
      .State("anim", &AnimationSpeed::anim)
      .State("state", &AnimationSpeed::state);
}

void AnimationSpeed::Start() {
  anim = GetComponent<ClipPlayer>();
  state = anim->clip ? anim->clip->name : "";
  ClipState& clip = anim->state(state);
  clip.speed = speed;
  // An offset of 0.25 starts a clip of 2 seconds at 0.5.
  clip.time = offset * clip.length();
}

void AnimationSpeed::Update() {
  if (!realTimeScale) return;
  // Enabled just for `Sample` and disabled again after it.
  anim->set_enabled(true);
  ClipState& clip = anim->state(state);
  clip.time += time::unscaledDelta() * speed;
  anim->Sample();
  anim->set_enabled(false);
}
