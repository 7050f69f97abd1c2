#pragma once

#include "framework/vocabulary.h"
#include "game/meta/profile/item_id.h"
#include "platform/content/asset.h"
#include "platform/content/template.h"

namespace platform {
class Sprite;
class UiRect;
}  // namespace platform

// The icons of a reward, which pile up in a window and then fly to the currency's counter. They credit nothing.
struct FlyingIcons {
  Template icon;
  // When set, it replaces the picture of the icon's `Image`.
  AssetRef<Sprite> sprite;
  int count = 1;
  Ref<Transform> window;
  Ref<UiRect> spawnBoundary;
  // Whose counter they fly to: one of the coins, or else diamonds.
  ItemID currency = ItemID::coinA;
};

// Ends when the last icon has arrived.
Routine Fly(FlyingIcons icons);
