/*
 * Passes play, speed and mirror requests on to one Animator, which is settled once, at load.
 */
#include "platform/animation/animation_control.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

namespace platform {

void AnimationControl::Describe(Type<AnimationControl>& type) {
  type.Base<Component>()
      .Field("animator", &AnimationControl::animator)
      .Field("crossFade", &AnimationControl::crossFade)
      .Action("Play", &AnimationControl::Play)
      .Action("SetSpeed", &AnimationControl::SetSpeed)
      .Action("SetMirror", &AnimationControl::SetMirror);
}

void AnimationControl::OnLoaded() {
  // Inactive ones count too, so an animator on a child that starts switched off is still found.
  if (!animator) animator = object().GetComponentInChildren<Animator>(Inactive::Include);
  // Failing at load lets the methods below use the animator without a check.
  if (!animator) throw ContentError("an AnimationControl needs an Animator on its object or below it");
}

// The one-argument form that content can call; the fade comes from the field.
void AnimationControl::Play(const std::string& name) { CrossFade(name, crossFade); }
void AnimationControl::CrossFade(const std::string& name, float seconds) { animator->Play(name, seconds); }
void AnimationControl::SetSpeed(float speed) { animator->speed = speed; }
void AnimationControl::SetMirror(bool mirror) { animator->mirror = mirror; }

}  // namespace platform
