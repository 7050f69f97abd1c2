/*
 * Gives a plug-in its defaults: Initialize lists it in the hub, and the richer Event overloads
 * fall back on the plain one, the only one a plug-in must implement.
 */
#include "game/services/analytics/analytic_integration.h"

#include "platform/content/type.h"
#include "platform/data/strings.h"

namespace Ondrix::Analytics {

void AnalyticIntegration::Describe(Type<AnalyticIntegration>& type) { type.Base<Integration>(); }

std::optional<Segmentation> AnalyticIntegration::KeysToSementation(const std::vector<std::string>& keys) {
  Segmentation segmentation;
  for (const std::string& key : keys) {
    const std::vector<std::string> parts = strings::Split(key, ':');
    // The text "level:3" becomes the entry level = 3. Parts after the second are not kept, and an
    // empty list gives an empty dictionary, not nothing.
    if (parts.size() < 2 || !segmentation.emplace(parts[0], parts[1]).second) return std::nullopt;
  }
  return segmentation;
}

void AnalyticIntegration::Initialize() {
  Integration::Initialize();
  // Each call appends, so a second call would list the plug-in twice.
  Analytic::integrations.push_back(this);
}

void AnalyticIntegration::Event(const std::string& eventName, float) { Event(eventName); }

void AnalyticIntegration::Event(const std::string& eventName, const std::optional<Segmentation>&) { Event(eventName); }

void AnalyticIntegration::Event(const std::string& eventName, const std::vector<std::string>& keys) {
  Event(eventName, KeysToSementation(keys));
}

void AnalyticIntegration::Event(const std::string& eventName, float, const std::vector<std::string>& keys) {
  Event(eventName, KeysToSementation(keys));
}

}  // namespace Ondrix::Analytics
