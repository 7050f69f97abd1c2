/*
 * Sends a coin from the field to the counter for each one collected, and raises the count when it
 * lands. Enabling the object picks the mode's coin picture and starts again from 0. The coins come
 * from a spawn pool, and the result window later reads `collectCount` as the run's coins.
 */
#include "game/meta/windows/cur_mode_coin_collector.h"

#include "game/gameplay/effects/my_collection_effect.h"
#include "game/gameplay/effects/my_spawn_pool.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "platform/animation/clip_player.h"
#include "platform/data/format.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

void CurModeCoinCollector::Describe(Type<CurModeCoinCollector>& type) {
  type.Base<Component>()
      .Field("ani", &CurModeCoinCollector::ani)
      .Field("icon", &CurModeCoinCollector::icon)
      .Field("countLbl", &CurModeCoinCollector::countLbl)
      .Field("collectCoinTemplate", &CurModeCoinCollector::collectCoinTemplate)
      .Field("tweenTimeMin", &CurModeCoinCollector::tweenTimeMin)
      .Field("tweenTimeMax", &CurModeCoinCollector::tweenTimeMax)
      .State("endPos", &CurModeCoinCollector::endPos_)
      .State("collectCount", &CurModeCoinCollector::collectCount);
}

void CurModeCoinCollector::OnEnable() {
  // Looked up at each enabling, as the mode can differ from the last time. `Collect` reuses this
  // sprite for its flying coins.
  coinSprite = MyGameAssitant::Instance()->GetModeCoinSprite(LevelAssistant::Instance()->curMode());
  icon->set_sprite(coinSprite);
  collectCount = 0;
  countLbl->set_text("0");
}

// Keeps the transform and not a position, so that each coin aims at where the icon is when it is
// sent.
void CurModeCoinCollector::Start() { endPos_ = icon->transform(); }

void CurModeCoinCollector::Collect(Vector3 fieldPosition, int count) {
  const Vector3 start = MyGameAssitant::Instance()->FieldToUI(fieldPosition);
  for (int index = 0; index < count; ++index) {
    const Ref<Transform> item = MySpawnPool::Instance()->GetItem(MySpawnPool::ItemType::UI, collectCoinTemplate);
    item->ResetLocal();
    const Ref<MyCollectionEffect> coin = item->GetComponent<MyCollectionEffect>();
    coin->icon->set_sprite(coinSprite);
    // Each coin draws its own flight time. With the default 0.5 to 1 seconds, three coins sent
    // together land apart and the counter steps through 1, 2 and 3.
    coin->SetTarget(start, endPos_->position(), random::Range(tweenTimeMin, tweenTimeMax));
    coin->onReach.Add(this, &CurModeCoinCollector::OnCoinArrived);
    coin->Play();
  }
}

void CurModeCoinCollector::OnCoinArrived() {
  // Coins still in flight are not in `collectCount` yet.
  countLbl->set_text(ToText(++collectCount));
  // Rewound first, so that a coin landing during the animation starts it anew.
  ani->Rewind();
  ani->Play();
}
