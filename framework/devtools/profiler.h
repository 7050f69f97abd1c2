#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/delayed_access.h"
#include "framework/vocabulary.h"
#include "platform/base/ordered_map.h"

namespace Ondrix::Profiling {

// Times named areas of code, and reports them once a second to the debug panel. For the main thread only.
//
//   const auto timing = Profiler::Area("Input");
class Profiler final : public Component {
 public:
  static void Describe(Type<Profiler>& type);

  // Times are milliseconds.
  class AreaProfiler final : public Object {
   public:
    // Ends a measurement that is still open.
    void Start();
    void CompleteArea();
    // Folds what was measured since the last call into the statistics.
    void Frame();
    void Clear();

    // As "average (least - most) [share of the total]".
    std::string GetReport(double totalFrameTime) const;
    static std::string TimeUnits(double milliseconds);

   private:
    double memory_ = 0;
    double sum_ = 0;
    double min_ = 0;
    double max_ = 0;
    int frames_ = 0;
    std::optional<double> startTime_;
  };

  // Completes its area, if it has one, when it goes out of scope.
  class [[nodiscard]] Scope {
   public:
    explicit Scope(Ref<AreaProfiler> area = {}) : area_(area) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { Dispose(); }

    explicit operator bool() const { return static_cast<bool>(area_); }
    void Dispose();

   private:
    Ref<AreaProfiler> area_;
  };

  // The one constructed last.
  static inline Ref<Profiler> Instance;

  // Times nothing outside development builds, or without an enabled profiler.
  static Scope Area(std::string_view name);

  Profiler() { Instance = this; }

  // Outside development builds it switches itself off, and reports nothing.
  void Awake() override;
  void Update() override;

 private:
  void ShowReport(double totalFrameTime);

  OrderedMap<std::string, std::unique_ptr<AreaProfiler>> areas_;
  std::optional<double> lastCheck_;
  int frames_ = 0;
  Utilities::DelayedAccess reportUpdate_{1};
};

// Marks a stretch of code for an outside profiler. None is attached, so it does nothing.
class ProfilerSample {
 public:
  static ProfilerSample Start(std::string_view /*name*/) { return {}; }
  void Dispose() const {}
};

}  // namespace Ondrix::Profiling
