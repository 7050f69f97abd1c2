#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/callback.h"

// The store plug-in: products bought with real money. Every callback comes at the start of a later frame.
namespace platform::store {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// The numbers are those that stores report.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// A purchase that is not complete is reported again, at every start, until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

// Store names, for a product's ids in the stores.
inline constexpr std::string_view kAppleAppStore = "AppleAppStore";
inline constexpr std::string_view kGooglePlay = "GooglePlay";

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  // A store's name and the product's id there.
  std::vector<std::pair<std::string, std::string>> storeIds;
  // The name a store shows the player, asked each time so that it follows the language; without it, the id.
  std::function<std::string()> title;
};

// A price as stores state it: whole hundredths of a dollar, or whole yen, so that 1.50 stays "1.50".
struct Decimal {
  std::uint64_t units = 0;
  // The currency's decimal places: `units` counts tenths to that power.
  int places = 0;

  std::string ToString() const {
    std::string digits = std::to_string(units);
    if (places <= 0) return digits;
    const std::size_t decimals = static_cast<std::size_t>(places);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    return digits.insert(digits.size() - decimals, 1, '.');
  }
};

struct Product {
  ProductDefinition definition;
  Decimal localizedPrice;
  std::string isoCurrencyCode;
  // Of the purchase being reported, or of the one that bought a non-consumable; else empty.
  std::string transactionID;
  bool availableToPurchase = false;
};

class ConfigurationBuilder {
 public:
  ConfigurationBuilder& AddProduct(std::string id, ProductType type,
                                   std::vector<std::pair<std::string, std::string>> storeIds,
                                   std::function<std::string()> title = {}) {
    products_.push_back({std::move(id), type, std::move(storeIds), std::move(title)});
    return *this;
  }

  const std::vector<ProductDefinition>& products() const { return products_; }

 private:
  std::vector<ProductDefinition> products_;
};

class Controller {
 public:
  virtual ~Controller() = default;

  // Null for a product that the store does not sell.
  virtual const Product* WithID(std::string_view id) const = 0;
  // Asks the player. The listener hears how it ended.
  virtual void InitiatePurchase(const Product& product) = 0;
  // Completes a purchase whose report was answered `Pending`.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class AppleExtensions {
 public:
  virtual ~AppleExtensions() = default;

  virtual void RestoreTransactions(Callback<bool> onRestored) = 0;
};

class ExtensionProvider {
 public:
  virtual ~ExtensionProvider() = default;

  // Null away from the Apple store.
  virtual AppleExtensions* apple() = 0;
};

class Listener {
 public:
  virtual ~Listener() = default;

  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  // What it throws leaves the purchase pending.
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  // Both live as long as the process. The purchases left unfinished are reported right after.
  virtual void OnInitialized(Controller& controller, ExtensionProvider& extensions) = 0;
};

// The store answers `listener` while it lives; a later call replaces it. The local store shows a dialog in
// templates/Plugins/, charges nothing, and keeps its transactions in the data folder.
void Initialize(std::weak_ptr<Listener> listener, const ConfigurationBuilder& builder);

}  // namespace platform::store
