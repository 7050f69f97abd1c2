#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/serialization/serializable.h"
#include "game/services/analytics/analytic_integration.h"

namespace Ondrix::Analytics {

// Keeps every event in DebugAnalytics.ks, in the editor and in development builds; elsewhere it is inactive.
class DebugAnalyticsIntegration : public AnalyticIntegration {
 public:
  // Stored under the key "AOEvent".
  class AOEvent : public Serialization::ISerializable {
   public:
    static void Describe(Type<AOEvent>& type);

    AOEvent() = default;
    AOEvent(std::string name, std::optional<Segmentation> dict) : name(std::move(name)), dict(std::move(dict)) {}

    std::string name;
    // Nothing when the event's keys formed no dictionary.
    std::optional<Segmentation> dict;

    // Empty for a missing key.
    std::string operator[](const std::string& key) const;
    void Set(const std::string& key, std::string value);
    bool TryGet(const std::string& key, std::string& value) const;
    Segmentation::const_iterator begin() const;
    Segmentation::const_iterator end() const;

    // Each write stamps "time" with the moment of writing.
    void Serialize(Serialization::Writer& writer) const override;
    // The stored "time" joins `dict`.
    void Deserialize(const Serialization::Reader& reader) override;
  };

  class AOEvents : public Serialization::ISerializable {
   public:
    static void Describe(Type<AOEvents>& type);

    AOEvents() { events.reserve(1000); }

    std::vector<AOEvent> events;
    // Never cleared.
    bool isDirty = false;

    void Add(AOEvent event);
    void Clear();

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
  };

  static void Describe(Type<DebugAnalyticsIntegration>& type);

  static std::string file();

  AOEvents events;

  void Initialize() override;
  std::string GetName() const override { return "Debug Analytics"; }

  using AnalyticIntegration::Event;
  void Event(const std::string& eventName) override;
  void Event(const std::string& eventName, float sum) override;
  void Event(const std::string& eventName, const std::optional<Segmentation>& segmentation) override;

  // Writes the file at most once a second, once there is anything to write. What the write throws ends it.
  Routine DirtyChecker();
};

}  // namespace Ondrix::Analytics
