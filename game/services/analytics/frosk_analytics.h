#pragma once

#include <string>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "game/services/analytics/analytic.h"

// The game's own analytics, for the share button and the rate prompt. It sends nothing anywhere.
class FroskAnalytics : public SceneAssistant<FroskAnalytics> {
 public:
  static void Describe(Type<FroskAnalytics>& type);

  bool isInialized = false;
  bool IsAvailable = false;
  bool log = true;

  void Event(const std::string&) {}
  void Event(const std::string&, float) {}
  void Event(const std::string&, const Ondrix::Analytics::Segmentation&) {}
  void Event(const std::string&, const std::vector<std::string>&) {}
  void Event(const std::string&, float, const std::vector<std::string>&) {}
  void Log(const std::string&, const std::string&, platform::log::Level) {}
};
