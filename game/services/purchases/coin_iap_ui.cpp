/*
 * Shows a pack's price and size, and passes a press on to the store integration. The cell looks
 * its product up at the start and again at each price update, and a press buys the record found
 * last.
 */
#include "game/services/purchases/coin_iap_ui.h"

#include "framework/ui/pages/ui_assistant.h"
#include "platform/content/type.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/button.h"

void CoinIAPUI::Describe(Type<CoinIAPUI>& type) {
  type.Base<Component>()
      .Field("IAPID", &CoinIAPUI::IAPID)
      .Field("costLbl", &CoinIAPUI::costLbl)
      .Field("rewardCountLbl", &CoinIAPUI::rewardCountLbl)
      .Field("buyBtn", &CoinIAPUI::buyBtn)
      .Action("OkBtn", &CoinIAPUI::OkBtn);
}

void CoinIAPUI::OnLoaded() {
  if (!costLbl || !rewardCountLbl || !buyBtn) {
    throw ContentError("CoinIAPUI needs 'costLbl', 'rewardCountLbl' and 'buyBtn'");
  }
}

void CoinIAPUI::Start() {
  integration = Ondrix::Services::StorePurchaseIntegration::Find();
  if (integration) integration->onPricesUpdate.Add(this, &CoinIAPUI::OnPricesUpdate);
  // Called once by hand, because the prices may have arrived before this cell began to listen.
  OnPricesUpdate();
  buyBtn->onClick.Add(this, &CoinIAPUI::OkBtn);
  rewardCountLbl->set_text(Format("X {0}", CoinsPack::GetRewardCount(IAPID)));
}

void CoinIAPUI::OnDestroy() {
  if (integration) integration->onPricesUpdate.Remove(this, &CoinIAPUI::OnPricesUpdate);
}

void CoinIAPUI::OnPricesUpdate() {
  iap = integration ? integration->GetIAP(IAPID) : nullptr;
  // A product missing from the list shows "...", while a listed one without a price shows "N/A".
  costLbl->set_text(iap ? iap->Price() : "...");
}

void CoinIAPUI::OkBtn() {
  if (UIAssistant::IsBusy()) return;
  // `iap` is set only when there is an integration, so that pointer needs no check of its own.
  if (iap && Ondrix::Services::StoreListener::IsInitalized) integration->Purchase(iap);
}
