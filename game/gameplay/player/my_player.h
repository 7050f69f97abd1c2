#pragma once

#include <vector>

#include "framework/core/scene_assistant.h"
#include "game/gameplay/pickups/field_boos_item.h"
#include "game/gameplay/player/character_manager.h"
#include "game/gameplay/run/session_assistant.h"

namespace platform {
class Slider;
}

// Owns the hero's figure on the field, and runs the two boosts.
class MyPlayer : public SceneAssistant<MyPlayer> {
 public:
  static void Describe(Type<MyPlayer>& type);

  // Carries the boosts' effects, and follows the figure.
  Ref<Transform> effectRoot;
  Ref<SceneObject> powerUpEffect, shieldEffect;
  Ref<Slider> powwerUpBar, shieldBar;
  Ref<SceneObject> startEffect;
  // Follows the target beside which the hero stands.
  Ref<Transform> camFollowRoot;
  // Each has a `MyParticlePoolItem`.
  std::vector<Template> hitEffects;

  // None until the outfit is loaded.
  Ref<PlayerBody> pBody;
  // The place on moving ground that the hero stands on.
  Ref<Transform> targetParent;

  // Setting these only shows or hides the boost; `SetBoost` also counts it down.
  bool isPowerUp() const { return powerUp_.isOn; }
  bool isShield() const { return shield_.isOn; }
  void set_isPowerUp(bool isOn) { powerUp_.Show(isOn); }
  void set_isShield(bool isOn) { shield_.Show(isOn); }
  // The seconds left.
  float powerUpTime() const { return powerUp_.secondsLeft; }
  float shieldTime() const { return shield_.secondsLeft; }

  // Starts a boost, or refills it.
  void SetBoost(FieldBoosItem::BoostType type);
  void AttackEffect(Vector3 targetPos);
  void Die();

  void OnLoaded() override;
  void Awake() override;
  void Start() override { StartRoutine(AwaitOutfit()); }

 private:
  struct Boost {
    Ref<SceneObject> effect;
    Ref<Slider> bar;
    bool isOn = false;
    float secondsLeft = 0;
    RoutineHandle countdown;

    void Show(bool isShown);
    void End();
  };

  Routine AwaitOutfit();
  void Refill(Boost& boost, float seconds);
  Routine CountDown(Boost* boost, float seconds);

  void OnChangeCharacter(const CharacterSet& info);
  void OnChangeMode(SessionAssistant::Mode mode);
  void OnChangeLevel(bool isLoaded);

  Boost powerUp_, shield_;
};
