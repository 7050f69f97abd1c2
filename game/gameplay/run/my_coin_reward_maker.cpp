/*
 * Plays a reward as a stream of pooled coin icons between two UI points. `MakeCoin` only starts
 * the routine, which waits for the panels to settle, shows the total as a text at the destination,
 * launches one coin a frame and then waits for the arrivals. The coins' callbacks and the routine
 * share one counter.
 */
#include "game/gameplay/run/my_coin_reward_maker.h"

#include <memory>
#include <string>

#include "framework/ui/pages/cpanel.h"
#include "game/gameplay/effects/my_collection_effect.h"
#include "game/gameplay/effects/my_spawn_pool.h"
#include "game/gameplay/effects/my_ui_text_effect.h"
#include "platform/scene/scene_object.h"

namespace {

void SendCoin(Template icon, int value, Vector3 from, Vector3 to, Callback<> onReach) {
  const Ref<Transform> item = MySpawnPool::Instance()->GetItem(MySpawnPool::ItemType::UI, icon);
  item->ResetLocal();
  item->set_position(from);

  const Ref<MyCollectionEffect> coin = item->GetComponent<MyCollectionEffect>();
  coin->SetTarget(from, to, 1, Ease::InBack);
  coin->SetItemInfo(value, 1);
  coin->onReach.Add(std::move(onReach));
  coin->Play();
}

}  // namespace

void MyCoinRewardMaker::Describe(Type<MyCoinRewardMaker>& type) {
  type.Base<Component>()
      .Field("coinEffect10", &MyCoinRewardMaker::coinEffect10)
      .Field("coinEffect1", &MyCoinRewardMaker::coinEffect1)
      .Field("uiTextEffect", &MyCoinRewardMaker::uiTextEffect);
}

void MyCoinRewardMaker::MakeCoin(Ref<Transform> startPos, Ref<Transform> endPos, int rewardcoin, Callback<> onFinish) {
  StartRoutine(IRewardCoinEmitt(startPos, endPos, rewardcoin, std::move(onFinish)));
}

Routine MyCoinRewardMaker::IRewardCoinEmitt(Ref<Transform> startPos, Ref<Transform> endPos, int rewardcoin,
                                            Callback<> onFinish) {
  co_yield CPanel::WaitUntilStill();
  MyUITextEffect::Emit(endPos->position(), std::to_string(rewardcoin), kWhite, 1, uiTextEffect);

  // Held jointly with the callbacks, so the count lives as long as a coin still has to report.
  const auto flying = std::make_shared<int>(0);
  // Tens go first, then ones: 23 leaves as 10, 10, 1, 1, 1, over five frames. An amount of 0 or
  // less launches nothing and goes on to `onFinish`.
  for (int left = rewardcoin; left > 0;) {
    const int value = left >= 10 ? 10 : 1;
    left -= value;
    ++*flying;
    SendCoin(value == 10 ? coinEffect10 : coinEffect1, value, startPos->position(), endPos->position(),
             {this, [flying] { --*flying; }});
    co_yield NextFrame();
  }
  co_yield WaitWhile{[flying] { return *flying > 0; }};
  onFinish();
}
