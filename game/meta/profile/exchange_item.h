/*
 * Declares a component that pairs a cost with a reward, each an item with its count, label and
 * icon, and one button for the private exchange step.
 */
#pragma once

#include "framework/vocabulary.h"
#include "game/meta/profile/item_id.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// A button that trades one item for another.
class ExchangeItem : public Component {
 public:
  static void Describe(Type<ExchangeItem>& type);

  ItemID costItem = ItemID::coinA;
  int costCount = 0;
  ItemID rewardItem = ItemID::coinA;
  int rewardCount = 0;

  Ref<Text> costCountLbl;
  Ref<Text> rewardCountLbl;
  Ref<Image> costIcon;
  Ref<Image> rewardIcon;
  Ref<Button> buyBtn;

  void Start() override;

 private:
  void Exchange();
};
