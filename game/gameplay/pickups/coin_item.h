#pragma once

#include "game/gameplay/pickups/field_item.h"

// Bursts into coins that fly to the run's counter.
class CoinItem final : public FieldItem {
 public:
  static void Describe(Type<CoinItem>& type);

  bool isBigCoin = false;

 private:
  void OnPickedUp() override;
};
