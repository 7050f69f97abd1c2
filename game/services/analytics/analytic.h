#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"
#include "platform/data/format.h"

namespace Ondrix::UI {
struct UIManagerPage;
}

namespace Ondrix::Analytics {

class AnalyticIntegration;

using Segmentation = OrderedMap<std::string, std::string>;

struct Segment {
  template <class T>
  static Segment New(std::string ID, const T& value) {
    return {std::move(ID), ToText(value)};
  }

  std::string ID;
  std::string value;
};

// Hands every event to each active analytics plug-in.
class Analytic {
 public:
  // When false, every event is dropped.
  static inline bool log = true;
  // Each analytics plug-in of the integrations list, active or not, in the list's order.
  static inline std::vector<AnalyticIntegration*> integrations;

  // A launch method: turns the engine's exceptions, and the pages of `UIManager`, into events.
  static void Initialize();

  static void Event(const std::string& eventName);
  static void Event(const std::string& eventName, float sum);
  static void Event(const std::string& eventName, const Segmentation& segmentation);
  static void Event(const std::string& eventName, const std::vector<std::string>& keys);
  static void Event(const std::string& eventName, float sum, const std::vector<std::string>& keys);
  // Throws `std::invalid_argument`, before any plug-in hears of it, when two segments have one ID.
  static void Event(const std::string& eventName, const std::vector<Segment>& segments);
  static void Event(const std::string& eventName, std::initializer_list<Segment> segments) {
    Event(eventName, std::vector(segments));
  }

  static std::vector<AnalyticIntegration*> AllActive();

  static void Log(const std::string& condition, const std::string& stackTrace, platform::log::Level type);
  static void OnShowPage(const UI::UIManagerPage& page);

 private:
  template <class... Args>
  static void ToEach(const std::string& eventName, const Args&... args);
};

}  // namespace Ondrix::Analytics
