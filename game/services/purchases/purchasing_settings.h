#pragma once

#include <string>
#include <vector>

#include "framework/serialization/game_settings.h"

namespace Ondrix::Services {

// The transactions that were granted already, so that a purchase reported twice pays once.
class PurchasingSettings : public Serialization::SettingsModule {
 public:
  static void Describe(Type<PurchasingSettings>& type);

  std::vector<std::string> purchases;

  // False for a transaction that is listed already.
  bool OwnPurchase(const std::string& transactionId);
  bool HasPurchase(const std::string& transactionId) const;

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;
};

}  // namespace Ondrix::Services
