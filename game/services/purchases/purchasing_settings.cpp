/*
 * Keeps the identifiers of granted transactions as a module of the game settings. Adding one only
 * marks the settings as changed, so a caller that needs it on disk at once must save them itself.
 */
#include "game/services/purchases/purchasing_settings.h"

#include <algorithm>

#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type.h"

namespace Ondrix::Services {

void PurchasingSettings::Describe(Type<PurchasingSettings>& type) { type.Base<SettingsModule>(); }

bool PurchasingSettings::OwnPurchase(const std::string& transactionId) {
  // A known transaction is neither added twice nor marks the settings as changed.
  if (HasPurchase(transactionId)) return false;
  purchases.push_back(transactionId);
  SetDirty();
  return true;
}

bool PurchasingSettings::HasPurchase(const std::string& transactionId) const {
  return std::ranges::count(purchases, transactionId) > 0;
}

void PurchasingSettings::Serialize(Serialization::Writer& writer) const { writer.Write("purchases", purchases); }

void PurchasingSettings::Deserialize(const Serialization::Reader& reader) {
  purchases = reader.ReadCollection<std::string>("purchases");
}

}  // namespace Ondrix::Services
