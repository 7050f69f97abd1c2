/*
 * Declares a plug-in that carries its settings but does no work, and the scripting symbols that go
 * with it. The plug-in takes part in the integrations list and in serialization like its siblings,
 * while its Event overloads have empty bodies. The symbol classes only answer questions about a
 * name and a description; they come from two separate interfaces, which is why the FLURRY symbol
 * is declared for both.
 */
#pragma once

#include <string>

#include "framework/core/scripting_define_symbol.h"
#include "framework/dormant/game_core/scripting_define_symbol.h"
#include "game/services/analytics/analytic_integration.h"

namespace Ondrix::Analytics {

// This build has no code of that service, so the record switches itself off and sends nothing.
class FlurryIntegration : public AnalyticIntegration {
 public:
  static void Describe(Type<FlurryIntegration>& type);

  std::string ApiKey_iOS;
  std::string ApiKey_Android;

  void Initialize() override;
  std::string GetName() const override { return "Flurry"; }

  using AnalyticIntegration::Event;
  void Event(const std::string&) override {}
  void Event(const std::string&, float) override {}
  void Event(const std::string&, const std::optional<Segmentation>&) override {}
  // The overloads with keys are overridden too, because the inherited ones would parse the keys
  // first only to reach an empty method.
  void Event(const std::string&, const std::vector<std::string>&) override {}
  void Event(const std::string&, float, const std::vector<std::string>&) override {}

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;
};

class FlurrySymbol final : public Utilities::IScriptingDefineSymbol {
 public:
  std::string GetSybmol() const override { return "FLURRY"; }
  std::string GetDescription() const override { return "Activates implementation code for Flurry SDK."; }
  bool IsThirdPartyCode() const override { return true; }
};

}  // namespace Ondrix::Analytics

class FLURRY_sdsymbol final : public Ondrix::GameCore::IScriptingDefineSymbol {
 public:
  std::string GetSybmol() const override { return "FLURRY"; }
  std::string GetDescription() const override {
    return "The implementation of Flurry analytics network. Requires Flurry SDK";
  }
  std::string GetFroskLink() const override { return {}; }
};

class COUNTLY_sdsymbol final : public Ondrix::GameCore::IScriptingDefineSymbol {
 public:
  std::string GetSybmol() const override { return "COUNTLY"; }
  std::string GetDescription() const override {
    return "The implementation of Countly analytics network. Requires Countly SDK";
  }
  std::string GetFroskLink() const override { return {}; }
};
