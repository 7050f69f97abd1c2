#pragma once

#include <vector>

#include "framework/core/scene_assistant.h"
#include "game/gameplay/modes/level_type.h"
#include "game/gameplay/targets/field_object_type.h"
#include "platform/animation/ease.h"
#include "platform/content/asset.h"
#include "platform/content/template.h"

namespace platform {
class Camera;
class Sprite;
}  // namespace platform

// What the field and the screens share: the pictures of currencies and targets, the way from a place on the field to
// one on the UI, and the coin pickup.
class MyGameAssitant : public SceneAssistant<MyGameAssitant> {
 public:
  struct FieldObjectIcon {
    static void Describe(Type<FieldObjectIcon>& type);

    FieldObjectType type = FieldObjectType::Box;
    AssetRef<Sprite> iconSprite;
  };

  struct SpriteInfo {
    static void Describe(Type<SpriteInfo>& type);

    ItemID id = ItemID::coinA;
    AssetRef<Sprite> sprite;
  };

  static void Describe(Type<MyGameAssitant>& type);

  // Never an elastic or a bouncing one.
  static Ease GetRandomEase();

  // By coin family, for a small and for a big coin.
  Template effectCoinA1;
  Template effectCoinA5;
  Template effectCoinB1;
  Template effectCoinB5;
  Template effectCoinC1;
  Template effectCoinC5;
  Template effectCoinD1;
  Template effectCoinD5;
  std::vector<FieldObjectIcon> lFieldObjectIcons;
  std::vector<SpriteInfo> lItemSprite;
  // The parent of the floating texts.
  Ref<Transform> effectPoolTrans;
  Ref<Camera> UICamera;

  // These give no sprite for what is not listed.
  AssetRef<Sprite> GetItemSprite(ItemID id) const;
  AssetRef<Sprite> GetModeCoinSprite(LevelType levelType) const { return GetItemSprite(CoinOf(levelType)); }
  AssetRef<Sprite> GetFieldObjectIcon(FieldObjectType type) const;

  // The world position at which the UI covers that place on the field.
  Vector3 FieldToUI(Vector3 fieldPos) const;
  bool IsVisible(Vector3 target) const;

  // Plays the pickup, and sends its one or five coins to the run's counter.
  void SpawnCoinEffect(Vector3 pos, bool isBigCoin);

 private:
  Template CoinEffect(LevelType mode, bool isBigCoin) const;
};
