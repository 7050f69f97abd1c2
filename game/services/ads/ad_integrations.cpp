/*
 * Stores the settings of the ad networks and picks the ids that fit the running platform.
 * Initialize puts a network into the static list that Adverts goes through, as a raw pointer, so
 * the object must live as long as it is listed. Serialize and Deserialize call the base class
 * first and share their keys, so a key has to change on both sides at once.
 */
#include "game/services/ads/ad_integrations.h"

#include <utility>

#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "game/services/ads/adverts.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/system/application.h"

namespace Ondrix::Advertising {
namespace {

using application::PlatformKind;
using Serialization::Reader;
using Serialization::Writer;

// Both Serialize and Deserialize loop over this table, so a new id needs its field and one line
// here.
constexpr std::pair<const char*, std::string AdMobIntegration::*> kAdMobEntries[] = {
    {"androidKey", &AdMobIntegration::AppID_Android},
    {"androidRegularKey", &AdMobIntegration::Regular_Android},
    {"androidRewardedKey", &AdMobIntegration::Rewarded_Android},
    {"iOSKey", &AdMobIntegration::AppID_iOS},
    {"iOSRegularKey", &AdMobIntegration::Regular_iOS},
    {"iOSRewardedKey", &AdMobIntegration::Rewarded_iOS},
};

// Platforms other than Android and iOS get `elsewhere`: there a zone id comes out empty and the
// app id as "unknown".
std::string ByPlatform(const std::string& android, const std::string& ios, const std::string& elsewhere = {}) {
  switch (application::platformKind()) {
    case PlatformKind::Android: return android;
    case PlatformKind::Ios: return ios;
    default: return elsewhere;
  }
}

}  // namespace

void AdIntegration::Describe(Type<AdIntegration>& type) { type.Base<Integration>(); }

void AdIntegration::Initialize() {
  Integration::Initialize();
  // The mask is read only at this moment, so it has to be loaded before. A network with mask 0 is
  // not listed.
  if (static_cast<int>(typeMask) != 0) Adverts::integrations.push_back(this);
}

std::string AdIntegration::LogState(AdType type) const { return ToText(IsReady(type)); }

// The cast is the whole test: a network becomes a last resort by also deriving from the marker
// class.
bool AdIntegration::IsUseless() const { return dynamic_cast<const IAdIntegrtaionUseless*>(this) != nullptr; }

void AdIntegration::Serialize(Writer& writer) const {
  Integration::Serialize(writer);
  writer.Write("mask", static_cast<int>(typeMask));
  writer.Write("priority", priority);
}

void AdIntegration::Deserialize(const Reader& reader) {
  Integration::Deserialize(reader);
  // The flags are stored as one int: 3 stands for both kinds, Regular 1 plus Rewarded 2.
  typeMask = static_cast<AdType>(reader.Read<int>("mask"));
  reader.Read("priority", priority);
}

void AdMobIntegration::Describe(Type<AdMobIntegration>& type) { type.Base<AdIntegration>(); }

void AdMobIntegration::Initialize() {
  AdIntegration::Initialize();
  // The network may already be in the mediator's list, but Adverts::Integrations passes over it
  // while `active` is false.
  active = false;
}

std::string AdMobIntegration::GetZoneID(AdType type) const {
  // Compared for equality, not as flags, so a combined value such as 3 matches neither line and
  // gets an empty id.
  if (type == AdType::Regular) return ByPlatform(Regular_Android, Regular_iOS);
  if (type == AdType::Rewarded) return ByPlatform(Rewarded_Android, Rewarded_iOS);
  return {};
}

std::string AdMobIntegration::GetAppID() const { return ByPlatform(AppID_Android, AppID_iOS, "unknown"); }

void AdMobIntegration::Serialize(Writer& writer) const {
  AdIntegration::Serialize(writer);
  for (const auto& [key, field] : kAdMobEntries) writer.Write(key, this->*field);
}

void AdMobIntegration::Deserialize(const Reader& reader) {
  AdIntegration::Deserialize(reader);
  for (const auto& [key, field] : kAdMobEntries) reader.Read(key, this->*field);
}

void VideoAdsIntegration::Describe(Type<VideoAdsIntegration>& type) { type.Base<AdIntegration>(); }

std::string VideoAdsIntegration::GetZoneID(AdType type) const {
  if (type == AdType::Regular) return regularZoneId;
  if (type == AdType::Rewarded) return rewardedZoneId;
  return "video";
}

void VideoAdsIntegration::Serialize(Writer& writer) const {
  AdIntegration::Serialize(writer);
  writer.Write("regularZone", regularZoneId);
  writer.Write("rewardedZone", rewardedZoneId);
}

void VideoAdsIntegration::Deserialize(const Reader& reader) {
  AdIntegration::Deserialize(reader);
  reader.Read("regularZone", regularZoneId);
  reader.Read("rewardedZone", rewardedZoneId);
}

}  // namespace Ondrix::Advertising
