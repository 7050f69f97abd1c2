/*
 * Holds one on-off setting, which Adverts reads before an unforced regular ad; forced and rewarded
 * requests do not ask it.
 */
#pragma once

#include "framework/serialization/game_settings.h"

namespace Ondrix::Advertising {

// The switch of the framework's ad mediator.
class AdvertsSettings : public Serialization::SettingsModule {
 public:
  static void Describe(Type<AdvertsSettings>& type);

  bool adsEnabled() const { return adsEnabled_; }
  void SetADsEnabled(bool value);

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;

 private:
  // Ads are on until a stored value or SetADsEnabled changes this.
  bool adsEnabled_ = true;
};

}  // namespace Ondrix::Advertising
