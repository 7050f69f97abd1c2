/*
 * Links the field to the UI for other gameplay code. It looks up pictures in two authored lists,
 * converts field positions through the current level's camera, and handles a coin pickup from the
 * counter to the effect and the sound. The conversions and the pickup read the current level and
 * mode at the time of the call, so both must exist by then.
 */
#include "game/gameplay/run/my_game_assitant.h"

#include <algorithm>
#include <array>

#include "framework/ui/audio/audio_assistant.h"
#include "game/gameplay/effects/my_spawn_pool.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/meta/windows/cur_mode_coin_collector.h"
#include "platform/content/type.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"

namespace {

constexpr int kBigCoinValue = 5;

}  // namespace

void MyGameAssitant::FieldObjectIcon::Describe(Type<FieldObjectIcon>& type) {
  type.Field("type", &FieldObjectIcon::type).Field("iconSprite", &FieldObjectIcon::iconSprite);
}

void MyGameAssitant::SpriteInfo::Describe(Type<SpriteInfo>& type) {
  type.Field("id", &SpriteInfo::id).Field("sprite", &SpriteInfo::sprite);
}

void MyGameAssitant::Describe(Type<MyGameAssitant>& type) {
  type.Base<Component>()
      .Field("effectCoinA1", &MyGameAssitant::effectCoinA1)
      .Field("effectCoinA5", &MyGameAssitant::effectCoinA5)
      .Field("effectCoinB1", &MyGameAssitant::effectCoinB1)
      .Field("effectCoinB5", &MyGameAssitant::effectCoinB5)
      .Field("effectCoinC1", &MyGameAssitant::effectCoinC1)
      .Field("effectCoinC5", &MyGameAssitant::effectCoinC5)
      .Field("effectCoinD1", &MyGameAssitant::effectCoinD1)
      .Field("effectCoinD5", &MyGameAssitant::effectCoinD5)
      .Field("lFieldObjectIcons", &MyGameAssitant::lFieldObjectIcons)
      .Field("lItemSprite", &MyGameAssitant::lItemSprite)
      .Field("effectPoolTrans", &MyGameAssitant::effectPoolTrans)
      .Field("UICamera", &MyGameAssitant::UICamera);
}

// The draw is over slots, not over curves: `InOutSine` fills 8 of the 36, so with an even draw it
// comes up eight times as often as each of the others.
Ease MyGameAssitant::GetRandomEase() {
  using enum Ease;
  // `InOutSine` stands in for the elastic and the bouncing curves.
  static constexpr std::array kEases = {
      Linear,   InSine,     OutSine,   InOutSine, InOutSine,  InQuad,    OutQuad,   InOutQuad,  InCubic,
      OutCubic, InOutCubic, InQuart,   OutQuart,  InOutQuart, InQuint,   OutQuint,  InOutQuint, InExpo,
      OutExpo,  InOutExpo,  InCirc,    OutCirc,   InOutCirc,  InOutSine, InOutSine, InOutSine,  InBack,
      OutBack,  InOutBack,  InOutSine, InOutSine, InOutSine,  Flash,     InFlash,   OutFlash,   InOutFlash,
  };
  return kEases[random::Range(0, static_cast<int>(kEases.size()))];
}

AssetRef<Sprite> MyGameAssitant::GetItemSprite(ItemID id) const {
  // The first match wins, so a second entry for the same id has no effect.
  const auto found = std::ranges::find(lItemSprite, id, &SpriteInfo::id);
  return found != lItemSprite.end() ? found->sprite : AssetRef<Sprite>();
}

AssetRef<Sprite> MyGameAssitant::GetFieldObjectIcon(FieldObjectType type) const {
  const auto found = std::ranges::find(lFieldObjectIcons, type, &FieldObjectIcon::type);
  return found != lFieldObjectIcons.end() ? found->iconSprite : AssetRef<Sprite>();
}

Vector3 MyGameAssitant::FieldToUI(Vector3 fieldPos) const {
  // The screen is what the two cameras have in common: the field camera projects the place onto
  // it, and the UI camera turns that screen point back into a world position of its own.
  return UICamera->ScreenToWorldPoint(LevelManager::current->fieldComera->WorldToScreenPoint(fieldPos));
}

bool MyGameAssitant::IsVisible(Vector3 target) const {
  // Viewport coordinates run from 0 to 1 across the picture, and z is the depth in front of the
  // camera. Without the test on z, a point behind the camera could pass. Only the point counts,
  // not the size of what stands there, and a point exactly on the edge is outside.
  const Vector3 point = LevelManager::current->fieldComera->WorldToViewportPoint(target);
  return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

void MyGameAssitant::SpawnCoinEffect(Vector3 pos, bool isBigCoin) {
  CurModeCoinCollector::Instance()->Collect(pos, isBigCoin ? kBigCoinValue : 1);
  const Template effect = CoinEffect(LevelAssistant::Instance()->curMode(), isBigCoin);
  MySpawnPool::Instance()->GetItem(MySpawnPool::ItemType::Other, effect)->set_position(pos);
  AudioAssistant::Shot("Coins");
}

Template MyGameAssitant::CoinEffect(LevelType mode, bool isBigCoin) const {
  // The mode's currency picks the family. `default` serves `coinA` and also a currency without
  // effects of its own.
  switch (CoinOf(mode)) {
    case ItemID::coinB: return isBigCoin ? effectCoinB5 : effectCoinB1;
    case ItemID::coinC: return isBigCoin ? effectCoinC5 : effectCoinC1;
    case ItemID::coinD: return isBigCoin ? effectCoinD5 : effectCoinD1;
    default: return isBigCoin ? effectCoinA5 : effectCoinA1;
  }
}
