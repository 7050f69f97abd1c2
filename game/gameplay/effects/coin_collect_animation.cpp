/*
 * Credits coins to the profile and shows them flying to a counter. `GetCoin` adds the amount,
 * takes an effect from the spawn pool, aims it at `endPos` and plays it, and its arrival triggers
 * the sound, the label's animation and a new count. While enabled, the counter also follows
 * `ItemCounter::refresh`.
 */
#include "game/gameplay/effects/coin_collect_animation.h"

#include "framework/core/my_utils/my_utils.h"
#include "framework/ui/audio/audio_assistant.h"
#include "game/gameplay/effects/my_collection_effect.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "platform/text/text.h"

void CoinCollectAnimation::Describe(Type<CoinCollectAnimation>& type) {
  type.Base<Component>()
      .Field("labelAni", &CoinCollectAnimation::labelAni)
      .Field("coinCountlbl", &CoinCollectAnimation::coinCountlbl)
      .Field("endPos", &CoinCollectAnimation::endPos)
      .Field("coinCollectTemplate", &CoinCollectAnimation::coinCollectTemplate)
      .Field("root", &CoinCollectAnimation::root)
      .Field("randomRange", &CoinCollectAnimation::randomRange)
      .Action("Show", &CoinCollectAnimation::Show)
      .Action("PlayAni", &CoinCollectAnimation::PlayAni);
}

void CoinCollectAnimation::Show(bool isShow) { root->SetActive(isShow); }

void CoinCollectAnimation::PlayAni() { labelAni->Play("Hit"); }

void CoinCollectAnimation::GetCoin(Vector3 startPos, int count, float tweenTime, Callback<> OnFinish) {
  // With nothing to give, `OnFinish` isn't called either.
  if (count <= 0) return;
  AudioAssistant::Shot("Coins");
  CurrentUser::Instance()->AddItem(ItemID::coinA, count);

  const Ref<MyCollectionEffect> coin = MySpawnPool::Instance()
                                           ->GetItem(MySpawnPool::ItemType::UI, coinCollectTemplate)
                                           ->GetComponent<MyCollectionEffect>();
  // Five coins fly as one icon marked "5". A single coin passes -1, for which `SetItemInfo` hides
  // the label.
  coin->SetItemInfo(count > 1 ? count : -1, 1);
  coin->SetTarget(startPos, endPos->position(), tweenTime);
  coin->onReach.Add(this, &CoinCollectAnimation::OnCoinArrived);
  coin->onReach.Add(std::move(OnFinish));
  coin->Play();
}

void CoinCollectAnimation::GetCoinRandomPos(Vector3 startPos, int count, float tweenTime) {
  // Each coin gets its own credit, sound and flight. A start of (100, 50) with a range of (20, 10)
  // places them between 80 and 120 across and between 40 and 60 up.
  for (int coin = 0; coin < count; ++coin) {
    const float x = random::Range(startPos.x - randomRange.x, startPos.x + randomRange.x);
    const float y = random::Range(startPos.y - randomRange.y, startPos.y + randomRange.y);
    GetCoin({x, y, 0}, 1, tweenTime);
  }
}

void CoinCollectAnimation::OnEnable() {
  ItemCounter::refresh.Add(this, &CoinCollectAnimation::Refresh);
  // Catches up with changes made while the counter was disabled and not subscribed.
  Refresh();
}

void CoinCollectAnimation::OnDisable() { ItemCounter::refresh.RemoveAll(this); }

void CoinCollectAnimation::Refresh() {
  // Without a user the label keeps its text until a later refresh.
  if (const Ref<CurrentUser> user = CurrentUser::Instance()) {
    coinCountlbl->set_text(MyUtils::FormattedValue(user->Item(ItemID::coinA)));
  }
}

void CoinCollectAnimation::OnCoinArrived() {
  AudioAssistant::Shot("Collect Coin");
  PlayAni();
  // Reads the whole total, not this coin's share: with 10 coins and three single ones in flight,
  // the first arrival already counts 13.
  Refresh();
}
