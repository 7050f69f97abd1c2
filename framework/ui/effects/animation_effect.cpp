/*
 * Plays one clip as an effect, which is complete once the clip and a further delay are over.
 */
#include "framework/ui/effects/animation_effect.h"

#include "platform/content/type.h"

namespace {

constexpr float kShortestSeconds = 0.1f;

}  // namespace

void AnimationEffect::Describe(Type<AnimationEffect>& type) {
  type.Base<IEffect>()
      .Base<IAnimated>()
      .Field("clipName", &AnimationEffect::clipName)
      .Field("aniAfterDelay", &AnimationEffect::aniAfterDelay)
      .State("isComplete", &AnimationEffect::isComplete_);
}

Routine AnimationEffect::Logic() {
  animator->Play(clipName);
  // A shorter clip, or a name that plays nothing, still holds the effect this long.
  co_yield WaitForSeconds{kShortestSeconds};
  while (animator->IsPlaying()) co_yield NextFrame();
  onReach();
  co_yield WaitForSeconds{aniAfterDelay};
  isComplete_ = true;
}
