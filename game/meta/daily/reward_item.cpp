/*
 * Names a reward's two fields, so that content can set them.
 */
#include "game/meta/daily/reward_item.h"

#include "platform/content/type.h"

void RewardItem::Describe(Type<RewardItem>& type) {
  type.Field("itemId", &RewardItem::itemId).Field("rewardCount", &RewardItem::rewardCount);
}
