#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "game/services/purchases/store_purchase_integration.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

// A shop cell that sells one diamond pack, at the store's price.
class CoinIAPUI : public Component {
 public:
  static void Describe(Type<CoinIAPUI>& type);

  // The product's `ID`.
  std::string IAPID;
  Ref<Text> costLbl;
  Ref<Text> rewardCountLbl;
  Ref<Button> buyBtn;

  // Found when the cell starts; null when there is none.
  Ondrix::Services::StorePurchaseIntegration* integration = nullptr;
  Ondrix::Services::StorePurchaseIntegration::IAP* iap = nullptr;

  void OnPricesUpdate();
  void OkBtn();

  void OnLoaded() override;
  void Start() override;
  void OnDestroy() override;
};
