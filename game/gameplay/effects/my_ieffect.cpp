/*
 * Runs pooled effects from launch to return. `Play` clears old trails, calls the launch hooks and
 * starts a routine that checks `IsComplete` each frame and then calls `Kill`, which gives the item
 * back.
 */
#include "game/gameplay/effects/my_ieffect.h"

#include "framework/ui/audio/content_sound.h"
#include "framework/ui/clips/content_animator.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/trail_renderer.h"
#include "platform/scene/scene_object.h"

void MySpawnPoolEffect::Describe(Type<MySpawnPoolEffect>& type) {
  type.Base<SpawnPoolItem>().Action("Kill", &MySpawnPoolEffect::Kill);
}

void MySpawnPoolEffect::Kill() {
  // After an early `Kill`, a waiting `KillWhenComplete` would otherwise go on and despawn the item
  // again.
  StopAllRoutines();
  DespawnItem();
}

void MySpawnPoolEffect::Awake() {
  SpawnPoolItem::Awake();
  OnAwake();
}

void MyIEffect::Describe(Type<MyIEffect>& type) {
  type.Base<MySpawnPoolEffect>()
      .Field("trailEffect", &MyIEffect::trailEffect)
      .State("isComplete", &MyIEffect::IsComplete)
      .Action("Play", &MyIEffect::Play);
}

void MyIEffect::Play() {
  // A reused item may have moved since its last flight, and the old trail would show.
  if (trail_) trail_->Clear();
  if (trailEffect) trailEffect->Clear();
  BeforeLauch();
  Launch();
  StartRoutine(KillWhenComplete());
}

void MyIEffect::OnEnable() { transform().ResetLocal(); }

void MyIEffect::OnAwake() {
  sound_ = GetComponent<ContentSound>();
  animator_ = GetComponent<ContentAnimator>();
  trail_ = GetComponent<TrailRenderer>();
}

Routine MyIEffect::KillWhenComplete() {
  while (!IsComplete()) co_yield NextFrame{};
  Kill();
}
