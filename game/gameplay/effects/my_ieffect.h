#pragma once

#include "game/gameplay/effects/spawn_pool_item.h"

class ContentAnimator;
class ContentSound;
namespace platform {
class ParticleSystem;
class TrailRenderer;
}  // namespace platform

class MySpawnPoolEffect : public SpawnPoolItem {
 public:
  static void Describe(Type<MySpawnPoolEffect>& type);

  // Stops the effect and returns it to the pool.
  void Kill();

  void Awake() override;

 protected:
  virtual void OnAwake() = 0;
};

// An effect that its caller takes from the pool, sets up, plays and forgets.
class MyIEffect : public MySpawnPoolEffect {
 public:
  static void Describe(Type<MyIEffect>& type);

  Ref<ParticleSystem> trailEffect;

  void Play();
  virtual bool IsComplete() const = 0;

  void OnEnable() override;

 protected:
  void OnAwake() override;
  virtual void BeforeLauch() {}
  virtual void Launch() = 0;

  // Those of the effect's own object. Each may be absent.
  Ref<ContentSound> sound_;
  Ref<ContentAnimator> animator_;
  Ref<TrailRenderer> trail_;

 private:
  Routine KillWhenComplete();
};
