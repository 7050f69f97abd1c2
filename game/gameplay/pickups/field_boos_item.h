#pragma once

#include "game/gameplay/pickups/field_item.h"
#include "platform/content/template.h"

// Starts one of the player's boosts, or refills it.
class FieldBoosItem final : public FieldItem {
 public:
  enum class BoostType { PowerUp, Shield };

  static void Describe(Type<FieldBoosItem>& type);

  // Content writes it as `type`.
  BoostType type_ = BoostType::PowerUp;
  // Optional: a pooled effect, played where it was picked up.
  Template effect;

 private:
  void OnPickedUp() override;
};
