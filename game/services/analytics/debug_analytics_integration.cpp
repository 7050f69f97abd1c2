/*
 * Collects analytics events in memory and mirrors them to a file that the next run reads back. The
 * Event overloads each turn their arguments into an AOEvent and add it to the one AOEvents log,
 * which marks itself dirty. DirtyChecker, a routine that runs for the rest of the session, sees
 * that mark and rewrites the file. Initialize has to read the old file before it starts that
 * routine, or the first write could replace events that were never loaded.
 */
#include "game/services/analytics/debug_analytics_integration.h"

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/core/delayed_access.h"
#include "framework/devtools/debug_panel.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/serializator.h"
#include "framework/serialization/writer.h"
#include "platform/content/type.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"
#include "platform/system/files.h"

namespace Ondrix::Analytics {

using Serialization::Reader;
using Serialization::Writer;

void DebugAnalyticsIntegration::AOEvent::Describe(Type<AOEvent>& type) { type.Base<ISerializable>(); }

std::string DebugAnalyticsIntegration::AOEvent::operator[](const std::string& key) const {
  std::string value;
  // A failed TryGet leaves its output untouched, so a missing key comes back as the empty string
  // made above.
  TryGet(key, value);
  return value;
}

void DebugAnalyticsIntegration::AOEvent::Set(const std::string& key, std::string value) {
  if (!dict) dict.emplace();
  (*dict)[key] = std::move(value);
}

bool DebugAnalyticsIntegration::AOEvent::TryGet(const std::string& key, std::string& value) const {
  const auto found = dict ? dict->find(key) : Segmentation::const_iterator();
  // The test of dict comes first, so the placeholder iterator of an event without a dictionary is
  // never compared.
  if (!dict || found == dict->end()) return false;
  value = found->second;
  return true;
}

Segmentation::const_iterator DebugAnalyticsIntegration::AOEvent::begin() const {
  // Without a dictionary, begin and end both return a default iterator, so a loop over the event
  // has nothing to visit.
  return dict ? dict->begin() : Segmentation::const_iterator();
}

Segmentation::const_iterator DebugAnalyticsIntegration::AOEvent::end() const {
  return dict ? dict->end() : Segmentation::const_iterator();
}

void DebugAnalyticsIntegration::AOEvent::Serialize(Writer& writer) const {
  writer.Write("name", name);
  writer.Write("time", static_cast<float>(time::unscaledNow()));
  writer.Write("dict", dict);
}

void DebugAnalyticsIntegration::AOEvent::Deserialize(const Reader& reader) {
  reader.Read("name", name);
  // An event written without a dictionary gets one for its time.
  dict.emplace();
  for (auto& [key, value] : reader.ReadDictionary<std::string>("dict")) (*dict)[key] = std::move(value);
  // Set after the stored entries are copied, so the event's own time replaces an entry of the same
  // name in the dictionary.
  Set("time", reader.Read<std::string>("time"));
}

void DebugAnalyticsIntegration::AOEvents::Describe(Type<AOEvents>& type) { type.Base<ISerializable>(); }

void DebugAnalyticsIntegration::AOEvents::Add(AOEvent event) {
  events.push_back(std::move(event));
  isDirty = true;
}

void DebugAnalyticsIntegration::AOEvents::Clear() {
  events.clear();
  // An emptied log is a change as well. Without the mark, a clear before the session's first event
  // would leave the old events in the file.
  isDirty = true;
}

void DebugAnalyticsIntegration::AOEvents::Serialize(Writer& writer) const { writer.Write("events", events); }

void DebugAnalyticsIntegration::AOEvents::Deserialize(const Reader& reader) {
  events.clear();
  for (auto& event : reader.ReadCollection<AOEvent>("events")) {
    // Entries that come back null are skipped. Reading does not mark the log dirty, so a file that
    // was just loaded is not written back until something changes.
    if (event) events.push_back(std::move(*event));
  }
}

void DebugAnalyticsIntegration::Describe(Type<DebugAnalyticsIntegration>& type) { type.Base<AnalyticIntegration>(); }

std::string DebugAnalyticsIntegration::file() { return files::Join(application::dataDir(), "DebugAnalytics.ks"); }

void DebugAnalyticsIntegration::Initialize() {
  AnalyticIntegration::Initialize();
  if (!application::isEditor() && !application::isDevelopment()) {
    // The plug-in has joined the hub by now, but it leaves before it touches the file, the debug
    // panel or the routine.
    active = false;
    return;
  }
  if (const std::optional<std::string> text = files::TryRead(file())) {
    // A damaged log must not keep the plug-ins after this one from starting.
    log::Guard([&] { Serialization::Serializator::FromTextData(events, *text); });
  }
  DebugTools::DebugPanel::AddDelegate("Debug Analytics Clear", Callback<>::Unowned([this] { events.Clear(); }));
  Coroutines::GlobalCoroutine::Run(DirtyChecker());
}

// An empty dictionary, not a missing one, which is kept for keys that could not be parsed.
void DebugAnalyticsIntegration::Event(const std::string& eventName) { events.Add({eventName, Segmentation()}); }

void DebugAnalyticsIntegration::Event(const std::string& eventName, float sum) {
  events.Add({eventName, Segmentation{{"sum", ToText(sum)}}});
}

void DebugAnalyticsIntegration::Event(const std::string& eventName, const std::optional<Segmentation>& segmentation) {
  events.Add({eventName, segmentation});
}

Routine DebugAnalyticsIntegration::DirtyChecker() {
  Utilities::DelayedAccess access(1);
  for (;;) {
    // Access is requested only when there is something to write. Each write replaces the file with
    // the whole log.
    if (events.isDirty && access.GetAccess()) files::Replace(file(), Serialization::Serializator::ToTextData(events));
    co_yield NextFrame();
  }
}

}  // namespace Ondrix::Analytics
