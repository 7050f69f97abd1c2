#pragma once

#include "framework/vocabulary.h"
#include "game/meta/profile/item_id.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// A store cell that pays for a watched ad.
class CoinsPackAD : public Component {
 public:
  // As a count, stands for the project's `coinAdRewardCount`.
  static constexpr int kUsualCount = -1;

  static void Describe(Type<CoinsPackAD>& type);

  Ref<Button> showBtn;
  Ref<Text> rewardCountLbl;
  Ref<Image> rewardItemIcon;
  ItemID rewardItemType = ItemID::coinA;
  int rewardCount = kUsualCount;

  void SetRewardItem(ItemID rewardItem, int count);
  void OnAdLoaded();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Offer();
  void Pay(bool isEarned);
};
