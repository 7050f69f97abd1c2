/*
 * Times a stretch of work and hands a text report to a callback. The callback also marks that a
 * report is still due: `Dispose` clears it, so the destructor's later call does nothing.
 */
#include "framework/core/launch/execution_timer.h"

#include <utility>

#include "platform/data/format.h"

namespace Ondrix::Utilities {

ExecutionTimer::ExecutionTimer(std::string title, std::function<void(const std::string&)> onDispose)
    : title_(std::move(title)), onDispose_(std::move(onDispose)) {}

ExecutionTimer::~ExecutionTimer() {
  log::Guard([this] { Dispose(); });
}

void ExecutionTimer::Flash(std::string name) { checkpoints_.push_back({elapsed(), std::move(name)}); }

void ExecutionTimer::Dispose() {
  if (!onDispose_) return;
  std::string text = title_ + (checkpoints_.empty() ? ": " : ":\nTotal: ") + TimeUnits(elapsed());
  double previous = 0;
  for (std::size_t index = 0; index < checkpoints_.size(); ++index) {
    const auto& [moment, name] = checkpoints_[index];
    // Checkpoints hold times since the start, but the report shows the gaps: 5 and 12 ms print as
    // 5 and 7.
    text += Format("\n{0}: {1}", name.empty() ? Format("Checkpoint{0}", index) : name, TimeUnits(moment - previous));
    previous = moment;
  }
  // The member is emptied before the call, so a callback that reaches `Dispose` again returns at
  // once.
  std::exchange(onDispose_, nullptr)(text);
}

// The unit is chosen before rounding, so 999.999 gives "1000.00ms.". Negative times, as after the
// clock is set back, are formatted by size behind a minus sign.
std::string ExecutionTimer::TimeUnits(double milliseconds) {
  if (milliseconds < 0) return "-" + TimeUnits(-milliseconds);
  if (milliseconds >= 1000) return Format("{0:f2}s.", milliseconds / 1000);
  if (milliseconds >= 1) return Format("{0:f2}ms.", milliseconds);
  if (milliseconds >= 0.001f) return Format("{0:f2}mcs.", milliseconds * 1000);
  if (milliseconds >= 0.000001f) return Format("{0:f2}ns.", milliseconds * 1'000'000);
  return milliseconds == 0 ? "0" : "~0";
}

}  // namespace Ondrix::Utilities
