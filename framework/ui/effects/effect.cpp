/*
 * Takes an effect from its start to the destruction of its object, with `KillTimer` polling
 * `IsComplete` each frame in between.
 */
#include "framework/ui/effects/effect.h"

#include "framework/ui/audio/content_sound.h"
#include "framework/ui/clips/content_animator.h"
#include "platform/effects/trail_renderer.h"
#include "platform/scene/scene_object.h"

void IEffect::Describe(Type<IEffect>& type) { type.Base<Component>().State("isStarted", &IEffect::isStarted_); }

void IEffect::Awake() {
  sound = GetComponent<ContentSound>();
  animator = GetComponent<ContentAnimator>();
  trail = GetComponent<TrailRenderer>();
}

void IEffect::OnEnable() { transform().ResetLocal(); }

void IEffect::Start() { Play(); }

void IEffect::Play() {
  // Tested and set in one step, so after an early call to `Play` the one from `Start` does
  // nothing.
  if (std::exchange(isStarted_, true)) return;
  if (trail) trail->Clear();
  BeforeLauch();
  Launch();
  StartRoutine(KillTimer());
}

Routine IEffect::KillTimer() {
  while (!IsComplete()) co_yield NextFrame();
  // Raised while the object still exists, so listeners can still use it.
  OnBeforeKill();
  Destroy(object());
}
