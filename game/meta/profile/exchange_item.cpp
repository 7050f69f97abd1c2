#include "game/meta/profile/exchange_item.h"

#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/refusal.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/content/type.h"
#include "platform/scene/transform.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr float kShakeSeconds = 1;

}  // namespace

void ExchangeItem::Describe(Type<ExchangeItem>& type) {
  type.Base<Component>()
      .Field("costItem", &ExchangeItem::costItem)
      .Field("costCount", &ExchangeItem::costCount)
      .Field("rewardItem", &ExchangeItem::rewardItem)
      .Field("rewardCount", &ExchangeItem::rewardCount)
      .Field("costCountLbl", &ExchangeItem::costCountLbl)
      .Field("rewardCountLbl", &ExchangeItem::rewardCountLbl)
      .Field("costIcon", &ExchangeItem::costIcon)
      .Field("rewardIcon", &ExchangeItem::rewardIcon)
      .Field("buyBtn", &ExchangeItem::buyBtn);
}

void ExchangeItem::Start() {
  costCountLbl->set_text(ToText(costCount));
  rewardCountLbl->set_text(ToText(rewardCount));
  costIcon->set_sprite(MyGameAssitant::Instance()->GetItemSprite(costItem));
  rewardIcon->set_sprite(MyGameAssitant::Instance()->GetItemSprite(rewardItem));
  buyBtn->onClick.Add(this, &ExchangeItem::Exchange);
}

void ExchangeItem::Exchange() {
  if (UIAssistant::IsBusy()) return;
  const Ref<CurrentUser> user = CurrentUser::Instance();
  if (user->Item(costItem) < costCount) {
    PlayRefusal(buyBtn->transform(), kShakeSeconds);
    return;
  }

  user->AddItem(costItem, -costCount);
  user->AddItem(rewardItem, rewardCount);
  user->Save();
  ItemCounter::RefreshAll();
  AudioAssistant::Shot("CollectCoin");
}
