#include "framework/devtools/reporter.h"

#include "framework/serialization/serializator.h"
#include "platform/base/ordered_map.h"
#include "platform/data/strings.h"

namespace Ondrix::InGameReporting {
namespace {

OrderedMap<std::string, std::shared_ptr<Report>> actions;

bool TryRefresh(Report& report) {
  try {
    return report.Refresh();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool TextReport::Refresh() {
  const std::optional<std::string> text = refresher_();
  if (!text) return false;
  snapshot_ = text->empty() ? "NULL" : strings::Replace(*text, "\t", "   ");
  return true;
}

void SerializableReport::Add(const std::string& name, const Serialization::ISerializable& target) {
  Reporter::AddReport(name, std::make_shared<SerializableReport>(target));
}

bool SerializableReport::Refresh() {
  entry_ = Serialization::Reader::Parse(Serialization::Serializator::ToTextData(target_));
  return true;
}

void Reporter::AddReport(const std::string& name, std::shared_ptr<Report> report) { actions[name] = std::move(report); }

void Reporter::AddTextReport(const std::string& name, TextReport::Refresher refresher) {
  AddReport(name, std::make_shared<TextReport>(std::move(refresher)));
}

std::shared_ptr<Report> Reporter::GetReport(const std::string& name) {
  const auto entry = actions.find(name);
  const std::shared_ptr<Report> report = entry != actions.end() ? entry->second : nullptr;
  if (report && TryRefresh(*report)) return report;
  actions.erase(name);
  return nullptr;
}

std::vector<std::string> Reporter::GetActionsList() {
  std::vector<std::string> names;
  for (const auto& [name, report] : actions) names.push_back(name);
  return names;
}

}  // namespace Ondrix::InGameReporting
