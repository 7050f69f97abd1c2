/*
 * Keeps the ad switch under the key "ad" and marks the settings as changed only when the value
 * really differs.
 */
#include "game/services/ads/adverts_settings.h"

#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type.h"

namespace Ondrix::Advertising {

void AdvertsSettings::Describe(Type<AdvertsSettings>& type) { type.Base<SettingsModule>(); }

void AdvertsSettings::SetADsEnabled(bool value) {
  // `exchange` stores the new value and returns the old one, so true over true marks nothing.
  if (std::exchange(adsEnabled_, value) != value) SetDirty();
}

void AdvertsSettings::Serialize(Serialization::Writer& writer) const { writer.Write("ad", adsEnabled_); }

void AdvertsSettings::Deserialize(const Serialization::Reader& reader) { reader.Read("ad", adsEnabled_); }

}  // namespace Ondrix::Advertising
