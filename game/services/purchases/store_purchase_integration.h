#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scripting_define_symbol.h"
#include "framework/runtime/integration.h"
#include "platform/plugins/store.h"

namespace Ondrix::Services {

class PurchasingSettings;
class StoreListener;

// Sells the products of its list through the store plug-in, and grants each one that the store reports bought.
class StorePurchaseIntegration : public Integrations::Integration {
 public:
  // One product. Its kind decides what a purchase grants.
  class IAP : public Serialization::ISerializable {
   public:
    static void Describe(Type<IAP>& type);

    // The settings entry of a product's last known price; {0} is its SKU.
    static constexpr std::string_view priceFormat = "price.{0}";

    IAP() = default;
    // The SKU is the ID too.
    IAP(const std::string& SKU, store::ProductType type);
    // Takes the price that was last stored for the SKU.
    IAP(std::string ID, std::string SKU, store::ProductType type);
    // `onSuccess` may know its record.
    IAP(const IAP&) = delete;
    IAP& operator=(const IAP&) = delete;

    // The game's name for the product, and the store's.
    std::string ID;
    std::string SKU;
    int productTypeID = 0;
    // Grants the product. A record without it cannot be bought.
    std::function<void()> onSuccess;

    store::ProductType productType() const { return static_cast<store::ProductType>(productTypeID); }
    void set_productType(store::ProductType type) { productTypeID = static_cast<int>(type); }
    // "N/A" until the store has told it.
    std::string Price() const { return _price.empty() ? "N/A" : _price; }
    void set_Price(std::string price);
    // The name that the store shows, in the player's language; the ID for a kind that has none.
    virtual std::function<std::string()> Title() const {
      return [id = ID] { return id; };
    }

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

   private:
    std::string _price;
  };

  static void Describe(Type<StorePurchaseIntegration>& type);

  // The first of the integrations list; null when it has none.
  static StorePurchaseIntegration* Find();

  std::vector<std::unique_ptr<IAP>> iaps;
  std::shared_ptr<StoreListener> storeListener;
  // Both null until the store has started.
  store::Controller* storeController = nullptr;
  store::ExtensionProvider* storeExtensionProvider = nullptr;

  Event<store::PurchaseFailureReason> onPurchaseFailed;
  Event<bool> onRestore;
  // True while the store has a purchase to answer.
  Event<bool> onProcessingStatusChanged;
  Event<> onPricesUpdate;
  // After a grant that the player asked for.
  Event<> onGratitude;
  bool gratitude = false;

  void Initialize() override;
  std::string GetName() const override { return "Store Purchases"; }

  // Null when the list has none of that `ID`.
  IAP* GetIAP(const std::string& id) const;
  // Before the store has started this only starts it, and the player presses again.
  void Purchase(IAP* iap);
  void Success(IAP& iap);
  void UpdatePrices();
  void InitializePurchasing();
  bool IsInitialized() const { return storeController && storeExtensionProvider; }
  void RestorePurchases();
  void Gratitude();

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;

 private:
  friend class StoreListener;

  // The store reports a product by its SKU.
  IAP* FindBySKU(const std::string& sku) const;
  // Grants a consumable once for each transaction, and keeps the transaction as granted before the store forgets it.
  void Fulfil(IAP& iap, const std::string& transactionId);
  // A purchase reported before the game scene has its profile waits for it, and stays open in the store until then.
  void Defer(const store::Product& purchase);
  Routine GrantWhenProfileLoads();

  std::vector<store::Product> deferred_;
};

// Hears the store for its integration.
class StoreListener final : public store::Listener {
 public:
  // Set when the store has started; never cleared.
  static inline bool IsInitalized = false;

  explicit StoreListener(StorePurchaseIntegration& integration) : integration(&integration) {}

  StorePurchaseIntegration* integration;

  // The buttons stay without effect.
  void OnInitializeFailed(store::InitializationFailureReason) override {}
  store::PurchaseProcessingResult ProcessPurchase(const store::Product& purchase) override;
  void OnPurchaseFailed(const store::Product& product, store::PurchaseFailureReason reason) override;
  void OnInitialized(store::Controller& controller, store::ExtensionProvider& extensions) override;
};

class StorePurchaseSymbol final : public Utilities::IScriptingDefineSymbol {
 public:
  std::string GetSybmol() const override { return "STORE_PURCHASES"; }
  std::string GetDescription() const override {
    return "Implementation of in-app purchases: store items and disable ads";
  }
  bool IsThirdPartyCode() const override { return true; }
};

}  // namespace Ondrix::Services

// Removes the banner and the interstitials.
class DisableADsIAP : public Ondrix::Services::StorePurchaseIntegration::IAP {
 public:
  static void Describe(Type<DisableADsIAP>& type);

  DisableADsIAP();

  std::function<std::string()> Title() const override;
};

// Diamonds, as many as `GetRewardCount` gives for its SKU.
class CoinsPack : public Ondrix::Services::StorePurchaseIntegration::IAP {
 public:
  static void Describe(Type<CoinsPack>& type);

  // 0 for a SKU that is none of the game's packs.
  static int GetRewardCount(const std::string& id);

  CoinsPack();

  std::function<std::string()> Title() const override;

  // Not read: the SKU decides.
  int coinCount = 0;
};
