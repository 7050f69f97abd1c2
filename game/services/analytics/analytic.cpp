/*
 * Sends each event to the active analytics integrations. The Event overloads meet in ToEach, which
 * checks the `log` switch and passes the arguments on, so their types choose the integration's own
 * overload. Initialize connects two sources that report by themselves: exceptions from the
 * platform log, outside the editor, and the showing of pages.
 */
#include "game/services/analytics/analytic.h"

#include <stdexcept>

#include "framework/ui/pages/ui_manager.h"
#include "game/services/analytics/analytic_integration.h"
#include "platform/system/application.h"

namespace Ondrix::Analytics {

void Analytic::Initialize() {
  if (!application::isEditor()) {
    platform::log::AddListener([](const platform::log::Message& message) { Log(message.text, {}, message.level); });
  }
  UI::UIManager::onShowPage.Add(Callback<const UI::UIManagerPage&>::Unowned(&OnShowPage));
}

template <class... Args>
void Analytic::ToEach(const std::string& eventName, const Args&... args) {
  if (!log) return;
  // AllActive builds a new list for each event, so an integration that changes the shared one
  // while handling it does not upset this loop.
  for (AnalyticIntegration* integration : AllActive()) integration->Event(eventName, args...);
}

void Analytic::Event(const std::string& eventName) { ToEach(eventName); }

void Analytic::Event(const std::string& eventName, float sum) { ToEach(eventName, sum); }

void Analytic::Event(const std::string& eventName, const Segmentation& segmentation) {
  ToEach(eventName, std::optional(segmentation));
}

void Analytic::Event(const std::string& eventName, const std::vector<std::string>& keys) { ToEach(eventName, keys); }

void Analytic::Event(const std::string& eventName, float sum, const std::vector<std::string>& keys) {
  ToEach(eventName, sum, keys);
}

void Analytic::Event(const std::string& eventName, const std::vector<Segment>& segments) {
  Segmentation segmentation;
  for (const auto& [id, value] : segments) {
    // `emplace` refuses a second entry with the same id. The throw comes before ToEach, so no
    // integration gets a partial event, and it happens even when `log` is off.
    if (!segmentation.emplace(id, value).second) throw std::invalid_argument("Two segments are called '" + id + "'");
  }
  Event(eventName, segmentation);
}

std::vector<AnalyticIntegration*> Analytic::AllActive() {
  std::vector<AnalyticIntegration*> active;
  for (AnalyticIntegration* integration : integrations) {
    if (integration->active) active.push_back(integration);
  }
  return active;
}

void Analytic::Log(const std::string& condition, const std::string& stackTrace, platform::log::Level type) {
  // The listener passes on messages of every level; only exceptions become events, named after the
  // level.
  if (type != platform::log::Level::Exception) return;
  Event(EnumName(type), {Segment::New("condition", condition), Segment::New("stackTrace", stackTrace),
                         Segment::New("appVersion", application::version())});
}

void Analytic::OnShowPage(const UI::UIManagerPage& page) { Event("Show Page", {Segment::New("pageName", page.name)}); }

}  // namespace Ondrix::Analytics
