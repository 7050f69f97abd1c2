/*
 * Offers an item for a watched ad and keeps the button in step with whether an ad is ready. A
 * click goes through Offer to MyAdvertising, which answers to Pay. After each answer the button is
 * off, until a load is announced or the cell is enabled again.
 */
#include "game/services/ads/coins_pack_ad.h"

#include "game/gameplay/project.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/services/ads/my_advertising.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

namespace {

bool IsAdReady() { return MyAdvertising::Instance()->CountOfReadyAds(AdType::Rewarded) > 0; }

}  // namespace

void CoinsPackAD::Describe(Type<CoinsPackAD>& type) {
  type.Base<Component>()
      .Field("showBtn", &CoinsPackAD::showBtn)
      .Field("rewardCountLbl", &CoinsPackAD::rewardCountLbl)
      .Field("rewardItemIcon", &CoinsPackAD::rewardItemIcon)
      .Field("rewardItemType", &CoinsPackAD::rewardItemType)
      .Field("rewardCount", &CoinsPackAD::rewardCount);
}

void CoinsPackAD::Start() {
  SetRewardItem(rewardItemType, rewardCount);
  showBtn->onClick.Add(this, &CoinsPackAD::Offer);
}

void CoinsPackAD::OnEnable() {
  MyAdvertising::Instance()->OnRewardAdLoaded.Add(this, &CoinsPackAD::OnAdLoaded);
  // An ad may have loaded while the cell was disabled and not listening, so the state is read once
  // here.
  OnAdLoaded();
}

void CoinsPackAD::OnDisable() {
  // The instance may already be gone, and then there is nothing to unsubscribe from.
  if (const Ref<MyAdvertising> advertising = MyAdvertising::Instance()) advertising->OnRewardAdLoaded.RemoveAll(this);
}

void CoinsPackAD::SetRewardItem(ItemID rewardItem, int count) {
  rewardItemType = rewardItem;
  // The resolved number is stored, so -1 does not survive this call: with a project count of 20,
  // `rewardCount` becomes 20.
  rewardCount = count == kUsualCount ? Project::Instance()->coinAdRewardCount : count;
  rewardCountLbl->set_text(Format("+{0}", rewardCount));
  rewardItemIcon->set_sprite(MyGameAssitant::Instance()->GetItemSprite(rewardItem));
}

void CoinsPackAD::OnAdLoaded() { showBtn->set_interactable(IsAdReady()); }

void CoinsPackAD::Offer() {
  // Tested again at the click, as the ad may have been used since the button was enabled.
  if (IsAdReady()) MyAdvertising::Instance()->ShowRewardedAds({this, &CoinsPackAD::Pay});
}

void CoinsPackAD::Pay(bool isEarned) {
  showBtn->set_interactable(false);
  if (!isEarned) return;
  // The item is added before the save and the refresh, so both the stored profile and the counters
  // include it.
  CurrentUser::Instance()->AddItem(rewardItemType, rewardCount);
  CurrentUser::Instance()->Save();
  ItemCounter::RefreshAll();
}
