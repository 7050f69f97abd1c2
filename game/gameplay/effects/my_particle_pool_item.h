#pragma once

#include <string>
#include <vector>

#include "framework/ui/audio/sounded.h"
#include "game/gameplay/effects/my_ieffect.h"

// A burst that plays whenever it is shown, and returns after `startDelay` and `duration`. Callers only place it.
class MyParticlePoolItem : public SpawnPoolItem, public ISounded {
 public:
  static void Describe(Type<MyParticlePoolItem>& type);

  std::vector<Ref<ParticleSystem>> particles;
  Ref<ContentSound> sound;
  float startDelay = 0;
  // Waking raises it to the length of the longest system.
  float duration = 0;

  std::vector<std::string> GetSoundNames() const override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Burst();
};

// Plays every particle system on and under its object.
class ParticleEffect : public MyIEffect, public ISounded {
 public:
  static void Describe(Type<ParticleEffect>& type);

  bool IsComplete() const override;
  std::vector<std::string> GetSoundNames() const override;

 protected:
  void Launch() override;

 private:
  double deathTime_ = 0;
};
