#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "game/meta/profile/item_id.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

// An older shop cell. It only holds what the scene gives it.
class MyIAPItem : public Component {
 public:
  static void Describe(Type<MyIAPItem>& type);

  std::string pid;
  int rewardCount = 0;
  ItemID rewardItem = ItemID::coinA;
  Ref<Text> priceLbl;
  Ref<Button> buyBtn;
  bool isAbilable = false;
};
