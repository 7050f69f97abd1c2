/*
 * Shows a buy button while the player owns no `noads`, and starts the purchase when it is pressed.
 * While enabled, the component follows the item counter's refresh event, which a grant raises, so
 * the button goes away once the purchase is credited.
 */
#include "game/services/purchases/no_ads_purchase_btn.h"

#include "framework/ui/pages/ui_assistant.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/services/purchases/store_purchase_integration.h"
#include "platform/content/type.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/button.h"

void NoAdsPurchaseBtn::Describe(Type<NoAdsPurchaseBtn>& type) {
  type.Base<Component>().Field("buyBtn", &NoAdsPurchaseBtn::buyBtn).Action("OkBtn", &NoAdsPurchaseBtn::OkBtn);
}

void NoAdsPurchaseBtn::OnLoaded() {
  if (!buyBtn) throw ContentError("NoAdsPurchaseBtn needs 'buyBtn'");
}

void NoAdsPurchaseBtn::Start() { buyBtn->onClick.Add(this, &NoAdsPurchaseBtn::OkBtn); }

void NoAdsPurchaseBtn::OnEnable() {
  ItemCounter::refresh.Add(this, &NoAdsPurchaseBtn::Refresh);
  // Catches up with changes made while the component was disabled and did not listen.
  Refresh();
}

void NoAdsPurchaseBtn::OnDisable() { ItemCounter::refresh.Remove(this, &NoAdsPurchaseBtn::Refresh); }

void NoAdsPurchaseBtn::Refresh() { buyBtn->object().SetActive(CurrentUser::Instance()->Item(ItemID::noads) == 0); }

void NoAdsPurchaseBtn::OkBtn() {
  using Ondrix::Services::StoreListener;
  using Ondrix::Services::StorePurchaseIntegration;
  // Without the check for the store, an early press would reach `Purchase`, which would then begin
  // another start of the store.
  if (UIAssistant::IsBusy() || !StoreListener::IsInitalized) return;
  StorePurchaseIntegration* const integration = StorePurchaseIntegration::Find();
  // `GetIAP` gives null when the list has no such product, and `Purchase` ignores null.
  if (integration) integration->Purchase(integration->GetIAP("noads"));
}
