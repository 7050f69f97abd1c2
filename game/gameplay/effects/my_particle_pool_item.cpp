/*
 * Two effects share helpers here that start several particle systems with one seed and measure the
 * longest of them. MyParticlePoolItem starts itself on being enabled, and its routine returns it
 * to the pool at the end. ParticleEffect is started through Launch, which stores an end time that
 * IsComplete compares with the clock.
 */
#include "game/gameplay/effects/my_particle_pool_item.h"

#include <algorithm>
#include <limits>

#include "framework/ui/audio/content_sound.h"
#include "platform/effects/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace {

using Systems = std::vector<Ref<ParticleSystem>>;

constexpr const char* kBurstSound = "Destroying";

float LongestLength(const Systems& systems) {
  float longest = 0;
  for (const Ref<ParticleSystem> system : systems) longest = std::max(longest, system->length());
  return longest;
}

void PlayWithOneSeed(const Systems& systems) {
  const int seed = random::cosmetic().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  for (const Ref<ParticleSystem> system : systems) {
    // A system that is already playing is neither reseeded nor restarted.
    if (system->isPlaying()) continue;
    system->set_seed(seed);
    system->Play();
  }
}

}  // namespace

void MyParticlePoolItem::Describe(Type<MyParticlePoolItem>& type) {
  type.Base<SpawnPoolItem>()
      .Base<ISounded>()
      .Field("particles", &MyParticlePoolItem::particles)
      .Field("sound", &MyParticlePoolItem::sound)
      .Field("startDelay", &MyParticlePoolItem::startDelay)
      .Field("duration", &MyParticlePoolItem::duration);
}

std::vector<std::string> MyParticlePoolItem::GetSoundNames() const { return {kBurstSound}; }

void MyParticlePoolItem::Awake() {
  SpawnPoolItem::Awake();
  // Empty references go first, since the loops over `particles` dereference each one unchecked.
  std::erase_if(particles, [](Ref<ParticleSystem> system) { return !system; });
  // With `duration` 1 and systems of 0.5 and 2 seconds, it becomes 2. A longer configured value
  // stays.
  duration = std::max(duration, LongestLength(particles));
}

void MyParticlePoolItem::OnEnable() {
  if (sound) sound->Play(kBurstSound);
  StartRoutine(Burst());
}

Routine MyParticlePoolItem::Burst() {
  if (startDelay > 0) co_yield WaitForSeconds(startDelay);
  // Drops particles left from the previous use of this instance.
  for (const Ref<ParticleSystem> system : particles) system->Clear();
  PlayWithOneSeed(particles);
  co_yield WaitForSeconds(duration);
  DespawnItem();
}

void ParticleEffect::Describe(Type<ParticleEffect>& type) {
  type.Base<MyIEffect>().Base<ISounded>().State("deathTime", &ParticleEffect::deathTime_);
}

bool ParticleEffect::IsComplete() const { return time::now() >= deathTime_; }

std::vector<std::string> ParticleEffect::GetSoundNames() const { return {kBurstSound}; }

void ParticleEffect::Launch() {
  if (sound_) sound_->Play(kBurstSound);
  const Systems systems = object().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
  PlayWithOneSeed(systems);
  // Launched at 10 with lengths 0.5 and 2, it completes at 12. Without systems it is complete at
  // once.
  deathTime_ = time::now() + LongestLength(systems);
}
