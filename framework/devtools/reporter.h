#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/serialization/brace_text.h"
#include "framework/serialization/serializable.h"

namespace Ondrix::InGameReporting {

// A snapshot of something, for a developer to look at.
class Report {
 public:
  virtual ~Report() = default;

  // Takes a new snapshot. False, or an exception, means that the report is no longer valid.
  virtual bool Refresh() = 0;
  // Returns whether it drew itself.
  virtual bool OnGUI() { return false; }
  virtual std::string GetTextReport() const = 0;
};

class TextReport final : public Report {
 public:
  // Gives nothing once there is nothing left to report on.
  using Refresher = std::function<std::optional<std::string>()>;

  explicit TextReport(Refresher refresher) : refresher_(std::move(refresher)) {}

  bool Refresh() override;
  std::string GetTextReport() const override { return snapshot_; }

 private:
  Refresher refresher_;
  std::string snapshot_;
};

// A record as the tree of its brace text. The record must outlive the report.
class SerializableReport final : public Report {
 public:
  static void Add(const std::string& name, const Serialization::ISerializable& target);

  explicit SerializableReport(const Serialization::ISerializable& target) : target_(target) {}

  const Serialization::TextEntry& GetEntry() const { return entry_; }

  bool Refresh() override;
  std::string GetTextReport() const override { return ""; }

 private:
  const Serialization::ISerializable& target_;
  Serialization::TextEntry entry_;
};

// The reports by name. For the main thread only.
namespace Reporter {

// Both replace a report of the same name.
void AddReport(const std::string& name, std::shared_ptr<Report> report);
void AddTextReport(const std::string& name, TextReport::Refresher refresher);

// Refreshed. Null for an unknown name, and for a report that is no longer valid, which is dropped.
std::shared_ptr<Report> GetReport(const std::string& name);
// The names, in the order they were added.
std::vector<std::string> GetActionsList();

}  // namespace Reporter
}  // namespace Ondrix::InGameReporting
