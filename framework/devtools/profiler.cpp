#include "framework/devtools/profiler.h"

#include <algorithm>
#include <cmath>

#include "framework/core/debug.h"
#include "framework/core/launch/execution_timer.h"
#include "framework/devtools/debug_panel.h"
#include "platform/content/type.h"
#include "platform/system/date.h"

namespace Ondrix::Profiling {
namespace {

using DebugTools::DebugPanel;

constexpr std::string_view kCategory = "Profiler";

double Now() { return date::secondsSinceStartup() * 1000; }

}  // namespace

void Profiler::AreaProfiler::Start() {
  CompleteArea();
  startTime_ = Now();
}

void Profiler::AreaProfiler::CompleteArea() {
  if (startTime_) memory_ += Now() - *startTime_;
  startTime_.reset();
}

void Profiler::AreaProfiler::Frame() {
  min_ = frames_ == 0 ? memory_ : std::min(min_, memory_);
  max_ = std::max(max_, memory_);
  sum_ += memory_;
  memory_ = 0;
  ++frames_;
}

void Profiler::AreaProfiler::Clear() { *this = {}; }

std::string Profiler::AreaProfiler::GetReport(double totalFrameTime) const {
  if (frames_ < 1) return "NaN";
  return Format("{0} ({1} - {2}) [{3:F2}%]", TimeUnits(sum_ / frames_), TimeUnits(min_), TimeUnits(max_),
                sum_ * 100 / totalFrameTime);
}

std::string Profiler::AreaProfiler::TimeUnits(double milliseconds) {
  return Utilities::ExecutionTimer::TimeUnits(milliseconds);
}

void Profiler::Scope::Dispose() {
  if (area_) area_->CompleteArea();
  area_ = {};
}

void Profiler::Describe(Type<Profiler>& type) { type.Base<Component>(); }

Profiler::Scope Profiler::Area(std::string_view name) {
  if (name.empty() || !Debug::isDebugBuild() || !Instance || !Instance->isActiveAndEnabled()) return Scope();
  std::unique_ptr<AreaProfiler>& area = Instance->areas_[std::string(name)];
  if (!area) area = std::make_unique<AreaProfiler>();
  area->Start();
  return Scope(*area);
}

// Its timings are for development builds only, also on a panel that is allowed outside them.
void Profiler::Awake() {
  if (!Debug::isDebugBuild()) set_enabled(false);
}

void Profiler::Update() {
  ++frames_;
  for (const auto& [name, area] : areas_) area->Frame();
  if (!reportUpdate_.GetAccess()) return;

  if (lastCheck_) ShowReport(Now() - *lastCheck_);
  lastCheck_ = Now();
  frames_ = 0;
}

void Profiler::ShowReport(double totalFrameTime) {
  DebugPanel::Log("Frame Time", kCategory, Format("{0:F2}ms.", totalFrameTime / frames_));
  DebugPanel::Log("FPS", kCategory, std::nearbyint(frames_ * 1000 / totalFrameTime));
  for (const auto& [name, area] : areas_) {
    DebugPanel::Log(name, kCategory, area->GetReport(totalFrameTime));
    area->Clear();
  }
}

}  // namespace Ondrix::Profiling
