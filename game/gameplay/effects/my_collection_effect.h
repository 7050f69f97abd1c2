#pragma once

#include "game/gameplay/effects/my_strike_effect.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// An icon, such as a coin, that flies to a counter.
class MyCollectionEffect : public MyNodeEffect {
 public:
  static void Describe(Type<MyCollectionEffect>& type);

  int count = 0;
  Ref<Image> icon;
  // May be absent.
  Ref<Text> countLbl;
  Ref<Transform> root;

  // The label shows only an amount above 0.
  void SetItemInfo(int amount, float scale);
};
