#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/integration.h"
#include "game/services/analytics/analytic.h"

namespace Ondrix::Analytics {

// An analytics plug-in of the integrations list.
class AnalyticIntegration : public Integrations::Integration {
 public:
  static void Describe(Type<AnalyticIntegration>& type);

  // Texts of the form "key:value". Nothing when one has no ":" or two share a key.
  static std::optional<Segmentation> KeysToSementation(const std::vector<std::string>& keys);

  // Joins the hub, active or not.
  void Initialize() override;

  virtual void Event(const std::string& eventName) = 0;
  virtual void Event(const std::string& eventName, float sum);
  // Nothing for keys that formed no dictionary.
  virtual void Event(const std::string& eventName, const std::optional<Segmentation>& segmentation);
  virtual void Event(const std::string& eventName, const std::vector<std::string>& keys);
  // The sum is dropped.
  virtual void Event(const std::string& eventName, float sum, const std::vector<std::string>& keys);
};

}  // namespace Ondrix::Analytics
