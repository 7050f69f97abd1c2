/*
 * Pairs an item with the amount that one reward pays.
 */
#pragma once

#include "framework/vocabulary.h"
#include "game/meta/profile/item_id.h"

struct RewardItem {
  static void Describe(Type<RewardItem>& type);

  ItemID itemId = ItemID::coinA;
  int rewardCount = 0;
};
