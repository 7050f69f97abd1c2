/*
 * Carries a purchase from the press to the grant. `Purchase` hands a product to the store, which
 * answers through `StoreListener`; a bought product goes to `Fulfil`, or to `Defer` while there is
 * no profile. `Fulfil` checks the transaction against the settings and the profile, runs the
 * product's `onSuccess` and lists the transaction, and only then may the store close the purchase.
 * The product kinds at the end set `onSuccess` in their constructors, and it must save the
 * profile. The last known prices are kept in the settings.
 */
#include "game/services/purchases/store_purchase_integration.h"

#include <algorithm>
#include <utility>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "framework/ui/localization/localization_assistant.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/services/analytics/analytic.h"
#include "game/services/purchases/purchasing_settings.h"
#include "platform/content/type.h"
#include "platform/system/application.h"
#include "platform/system/files.h"

namespace Ondrix::Services {
namespace {

using Analytics::Analytic;
using Analytics::Segment;
using Serialization::GameSettings;
using store::PurchaseProcessingResult;

// The profile names the last purchase that it was credited with, in the same save as the credit: the settings that
// list each granted purchase are written after it, and a crash in between must not pay it again.
constexpr const char* kLastGrantKey = "lastPurchase";

std::shared_ptr<PurchasingSettings> Settings() { return GameSettings::Load().GetModule<PurchasingSettings>(); }

// Before the store may forget a purchase.
void SaveSettings() {
  // A failed write does not undo the grant: until a later save succeeds, the profile's last
  // purchase is what marks it as paid.
  try {
    GameSettings::Load().Save();
  } catch (const files::Error& error) {
    // The save check goes on trying.
    log::Warning(error.what());
  }
}

bool IsNonConsumable(const StorePurchaseIntegration::IAP& iap) {
  return iap.productType() == store::ProductType::NonConsumable;
}

}  // namespace

void StorePurchaseIntegration::IAP::Describe(Type<IAP>& type) { type.Base<ISerializable>(); }

// Does not read the stored price, so `Price` gives "N/A" until one is set.
StorePurchaseIntegration::IAP::IAP(const std::string& SKU, store::ProductType type) : ID(SKU), SKU(SKU) {
  set_productType(type);
}

StorePurchaseIntegration::IAP::IAP(std::string ID, std::string SKU, store::ProductType type)
    : ID(std::move(ID)), SKU(std::move(SKU)) {
  set_productType(type);
  // Reads an entry such as "price.dia_01". `this->SKU` is needed because the parameter of that
  // name has been moved from.
  _price = GameSettings::Load().Get(Format(priceFormat, this->SKU)).value_or("");
}

void StorePurchaseIntegration::IAP::set_Price(std::string price) {
  if (price == _price) return;
  _price = std::move(price);
  // An empty price clears the one in memory but leaves the stored entry for the next start.
  if (!_price.empty()) GameSettings::Load().Set(Format(priceFormat, SKU), _price);
}

// The price and `onSuccess` are left out: the price has its own settings entry, and the grant
// comes from the constructor of the product's kind.
void StorePurchaseIntegration::IAP::Serialize(Serialization::Writer& writer) const {
  writer.Write("ID", ID);
  writer.Write("SKU", SKU);
  writer.Write("productType", productTypeID);
}

void StorePurchaseIntegration::IAP::Deserialize(const Serialization::Reader& reader) {
  reader.Read("ID", ID);
  reader.Read("SKU", SKU);
  reader.Read("productType", productTypeID);
}

void StorePurchaseIntegration::Describe(Type<StorePurchaseIntegration>& type) {
  type.Base<Integration>().State("gratitude", &StorePurchaseIntegration::gratitude);
}

StorePurchaseIntegration* StorePurchaseIntegration::Find() {
  const std::vector<StorePurchaseIntegration*> found = storage().Items<StorePurchaseIntegration>();
  return found.empty() ? nullptr : found.front();
}

void StorePurchaseIntegration::Initialize() {
  if (!storeController) InitializePurchasing();
}

StorePurchaseIntegration::IAP* StorePurchaseIntegration::GetIAP(const std::string& id) const {
  const auto found = std::ranges::find(iaps, id, &IAP::ID);
  return found == iaps.end() ? nullptr : found->get();
}

StorePurchaseIntegration::IAP* StorePurchaseIntegration::FindBySKU(const std::string& sku) const {
  const auto found = std::ranges::find(iaps, sku, &IAP::SKU);
  return found == iaps.end() ? nullptr : found->get();
}

void StorePurchaseIntegration::Purchase(IAP* iap) {
  if (!iap) return;
  // Counts every press on a listed product, including those that are turned down below.
  Analytic::Event("IAP Purchase", {Segment::New("SKU", iap->SKU)});
  if (!iap->onSuccess) return;
  try {
    if (!IsInitialized()) return InitializePurchasing();
    const store::Product* product = storeController->WithID(iap->SKU);
    if (!product || !product->availableToPurchase) return;

    // An owned non-consumable is granted again without a new purchase.
    if (IsNonConsumable(*iap) && !product->transactionID.empty() && Settings()->HasPurchase(product->transactionID)) {
      gratitude = true;
      return Success(*iap);
    }
    // `Gratitude` raises its event only while this is set, which tells a grant the player asked
    // for from one the store reports by itself.
    gratitude = true;
    // The listener sends the matching false when the store reports the purchase as made or failed.
    onProcessingStatusChanged(true);
    storeController->InitiatePurchase(*product);
  } catch (const std::exception& error) {
    // The player may press again.
    log::Warning(error.what());
  }
}

void StorePurchaseIntegration::Success(IAP& iap) {
  Analytic::Event("IAP Purchased", {Segment::New("SKU", iap.SKU)});
  if (iap.onSuccess) iap.onSuccess();
  Gratitude();
}

void StorePurchaseIntegration::Fulfil(IAP& iap, const std::string& transactionId) {
  CurrentUser& user = *CurrentUser::Instance();
  // Either record is enough. After a crash between the two saves the settings lack the transaction
  // but the profile names it, so a consumable is not credited again and only the settings are
  // brought up to date.
  const bool isGranted = Settings()->HasPurchase(transactionId) || user.Item(kLastGrantKey) == transactionId;
  // A non-consumable is granted on every report, so its `onSuccess` must bear repeating, as
  // setting `noads` to 1 does.
  if (!isGranted || IsNonConsumable(iap)) {
    // Must come before `Success`: the save inside `onSuccess` then writes this mark and the credit
    // together.
    user.set_Item(kLastGrantKey, transactionId);
    Success(iap);
  }
  Settings()->OwnPurchase(transactionId);
  SaveSettings();
}

void StorePurchaseIntegration::Defer(const store::Product& purchase) {
  // The store may report an open purchase again while it waits; it is queued once.
  if (std::ranges::count(deferred_, purchase.transactionID, &store::Product::transactionID) > 0) return;
  deferred_.push_back(purchase);
  // Only the first entry starts the routine. Later ones join the list, which the routine takes as
  // a whole.
  if (deferred_.size() == 1) Coroutines::GlobalCoroutine::Run(GrantWhenProfileLoads());
}

Routine StorePurchaseIntegration::GrantWhenProfileLoads() {
  co_yield WaitWhile{[] { return !CurrentUser::Instance(); }};
  // The list is emptied before the first grant, so the loop does not walk a vector that `Defer`
  // may extend, and a later entry starts a new routine.
  for (const store::Product& purchase : std::exchange(deferred_, {})) {
    // A product that is no longer listed is confirmed without a grant, as in `ProcessPurchase`, so
    // that it does not stay open.
    IAP* iap = FindBySKU(purchase.definition.id);
    // One that fails to be granted stays open in the store, for the next start.
    if (!iap || log::Guard([this, iap, id = purchase.transactionID] { Fulfil(*iap, id); })) {
      storeController->ConfirmPendingPurchase(purchase);
    }
  }
}

// A product that the store does not know keeps its last price, and the listeners are told even if
// no price changed.
void StorePurchaseIntegration::UpdatePrices() {
  if (!storeController) return;
  for (const auto& iap : iaps) {
    if (const store::Product* product = storeController->WithID(iap->SKU)) {
      iap->set_Price(Format("{0} {1}", product->localizedPrice, product->isoCurrencyCode));
    }
  }
  onPricesUpdate();
}

void StorePurchaseIntegration::InitializePurchasing() {
  if (IsInitialized()) return;
  store::ConfigurationBuilder builder;
  for (const auto& iap : iaps) {
    // The same SKU names the product in both stores.
    builder.AddProduct(iap->SKU, iap->productType(),
                       {{std::string(store::kAppleAppStore), iap->SKU}, {std::string(store::kGooglePlay), iap->SKU}},
                       iap->Title());
  }
  storeListener = std::make_shared<StoreListener>(*this);
  store::Initialize(storeListener, builder);
}

void StorePurchaseIntegration::RestorePurchases() {
  store::AppleExtensions* apple = storeExtensionProvider ? storeExtensionProvider->apple() : nullptr;
  // On other platforms, or before the store has started, the answer is an immediate false.
  if (application::platformKind() != application::PlatformKind::Ios || !apple) return onRestore(false);
  gratitude = true;
  apple->RestoreTransactions(Callback<bool>::Unowned([this](bool isRestored) { onRestore(isRestored); }));
}

void StorePurchaseIntegration::Gratitude() {
  // Taking the flag also lowers it, so a restore that grants several products thanks the player
  // once.
  if (std::exchange(gratitude, false)) onGratitude();
}

void StorePurchaseIntegration::Serialize(Serialization::Writer& writer) const {
  Integration::Serialize(writer);
  writer.Write("iaps", iaps);
}

void StorePurchaseIntegration::Deserialize(const Serialization::Reader& reader) {
  Integration::Deserialize(reader);
  iaps = reader.ReadCollection<IAP>("iaps");
  // The lookups, the price update and the store's start use each entry without a check for null.
  std::erase(iaps, nullptr);
}

PurchaseProcessingResult StoreListener::ProcessPurchase(const store::Product& purchase) {
  integration->onProcessingStatusChanged(false);
  StorePurchaseIntegration::IAP* iap = integration->FindBySKU(purchase.definition.id);
  if (!iap) return PurchaseProcessingResult::Complete;
  if (!CurrentUser::Instance()) {
    integration->Defer(purchase);
    // Keeps the purchase open in the store until `GrantWhenProfileLoads` confirms it.
    return PurchaseProcessingResult::Pending;
  }
  // Complete may be returned only after this, since it lets the store forget the purchase. Without
  // a listed transaction or a mark in the profile, a repeated report would pay again.
  integration->Fulfil(*iap, purchase.transactionID);
  return PurchaseProcessingResult::Complete;
}

void StoreListener::OnPurchaseFailed(const store::Product& product, store::PurchaseFailureReason reason) {
  integration->onProcessingStatusChanged(false);
  StorePurchaseIntegration::IAP* iap = integration->FindBySKU(product.definition.id);
  if (!iap) return;
  // The store says that the player already owns the product, so it is granted instead of reported
  // as a failure. A consumable still counts as failed.
  if (reason == store::PurchaseFailureReason::DuplicateTransaction && IsNonConsumable(*iap)) {
    integration->Success(*iap);
  } else {
    integration->onPurchaseFailed(reason);
  }
}

void StoreListener::OnInitialized(store::Controller& controller, store::ExtensionProvider& extensions) {
  // Set before `UpdatePrices`, which does nothing without the controller.
  integration->storeController = &controller;
  integration->storeExtensionProvider = &extensions;
  integration->UpdatePrices();
  IsInitalized = true;
}

}  // namespace Ondrix::Services

using Ondrix::Services::StorePurchaseIntegration;

namespace {

// Saves the credit and the last purchase mark in one go, then has the counters and the "noads"
// button read the new amounts.
void SaveGrant() {
  CurrentUser::Instance()->Save();
  ItemCounter::RefreshAll();
}

}  // namespace

void DisableADsIAP::Describe(Type<DisableADsIAP>& type) { type.Base<StorePurchaseIntegration::IAP>(); }

DisableADsIAP::DisableADsIAP() {
  onSuccess = [] {
    // Set to 1 rather than added to, so a repeated grant leaves the same state.
    CurrentUser::Instance()->set_Item(ItemID::noads, 1);
    SaveGrant();
  };
}

std::function<std::string()> DisableADsIAP::Title() const {
  // Holds a copy of the ID, so it does not depend on the record, and looks the text up when
  // called, in the language of that moment. Without a localization it gives the ID.
  return [id = ID] {
    return LocalizationAssistant::Instance() ? LocalizationAssistant::Instance()->Item("shop/noads") : id;
  };
}

void CoinsPack::Describe(Type<CoinsPack>& type) { type.Base<StorePurchaseIntegration::IAP>(); }

int CoinsPack::GetRewardCount(const std::string& id) {
  if (id == "dia_01") return 250;
  if (id == "dia_02") return 600;
  if (id == "dia_03") return 1700;
  return 0;
}

CoinsPack::CoinsPack() {
  // Reads the SKU at the time of the grant, because it is still empty while a record is being
  // constructed. For "dia_02" this adds 600 diamonds.
  onSuccess = [this] {
    CurrentUser::Instance()->AddItem(ItemID::Diamond, GetRewardCount(SKU));
    SaveGrant();
  };
}

std::function<std::string()> CoinsPack::Title() const {
  // The count is fixed here, so the SKU must be set before `Title` is called; the text around it
  // is looked up later.
  return [id = ID, count = GetRewardCount(SKU)] {
    return LocalizationAssistant::Instance() ? Format(LocalizationAssistant::Instance()->Item("shop/pack"), count) : id;
  };
}
