#pragma once

#include "framework/vocabulary.h"
#include "platform/physics/listeners.h"

// On an obstacle's trigger: the player's touch ends the run. It bites once, until its collider is enabled again.
class HitObstacleTrigger final : public Component, public TriggerListener {
 public:
  static void Describe(Type<HitObstacleTrigger>& type);

  void OnTriggerEnter(Collider& other) override;
};
