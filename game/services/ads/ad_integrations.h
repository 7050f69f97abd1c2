#pragma once

#include <string>

#include "framework/core/scripting_define_symbol.h"
#include "framework/runtime/integration.h"

namespace Ondrix {

// Flags.
enum class AdType { Regular = 1, Rewarded = 2 };

}  // namespace Ondrix

// The ad networks of the integrations file. They serve the framework's mediator; `MyAdvertising` uses none of them.
namespace Ondrix::Advertising {

// Marks a network that is only a last resort.
class IAdIntegrtaionUseless {
 public:
  virtual ~IAdIntegrtaionUseless() = default;
};

class IAdIntegrationPreloadable {
 public:
  virtual ~IAdIntegrationPreloadable() = default;

  virtual bool IsReadyToPreload(AdType type) const = 0;
  virtual void Preload(AdType type) = 0;
  virtual bool IsLoading(AdType type) const = 0;
  virtual bool IsReady(AdType type) const = 0;
};

class AdIntegration : public Integrations::Integration {
 public:
  static void Describe(Type<AdIntegration>& type);

  int priority = 0;
  // The kinds that it serves.
  AdType typeMask{};

  // Joins the mediator's list when it serves some kind.
  void Initialize() override;
  virtual void OnUpdate() {}
  virtual bool IsReady(AdType type) const = 0;
  virtual std::string LogState(AdType type) const;
  virtual void Show(AdType type, Callback<> onComplete) = 0;
  virtual std::string GetZoneID(AdType type) const = 0;
  virtual std::string GetAppID() const = 0;
  bool IsUseless() const;

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;
};

// This build has the code of neither network below, so they never have an ad.
class AdMobIntegration : public AdIntegration {
 public:
  static void Describe(Type<AdMobIntegration>& type);

  std::string AppID_Android, Regular_Android, Rewarded_Android;
  std::string AppID_iOS, Regular_iOS, Rewarded_iOS;

  void Initialize() override;
  std::string GetName() const override { return "AdMob"; }
  bool IsReady(AdType) const override { return false; }
  void Show(AdType, Callback<>) override {}
  std::string GetZoneID(AdType type) const override;
  std::string GetAppID() const override;

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;
};

class VideoAdsIntegration : public AdIntegration {
 public:
  static void Describe(Type<VideoAdsIntegration>& type);

  std::string regularZoneId = "video";
  std::string rewardedZoneId = "rewardedVideo";

  std::string GetName() const override { return "Video Ads"; }
  bool IsReady(AdType) const override { return false; }
  std::string LogState(AdType) const override { return {}; }
  void Show(AdType, Callback<>) override {}
  std::string GetZoneID(AdType type) const override;
  std::string GetAppID() const override { return {}; }

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;
};

class AdMobSymbol final : public Utilities::IScriptingDefineSymbol {
 public:
  std::string GetSybmol() const override { return "ADMOB"; }
  std::string GetDescription() const override { return "Activates integration code for Google AdMob SDK."; }
  bool IsThirdPartyCode() const override { return true; }
};

}  // namespace Ondrix::Advertising
