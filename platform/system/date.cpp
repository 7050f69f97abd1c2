/*
 * Supplies the wall clock and turns ticks into text and back. Without Simulate the time comes from
 * the system's clocks; after it, utcNow and secondsSinceStartup both count frameTicks, which grows
 * only through BeginFrame, so time stands still within a frame. now and today build on utcNow and
 * add utcOffset, which is zero when simulated. Simulate must come before other threads read the
 * clock, since simulatedStart is a plain variable.
 */
#include "platform/system/date.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "platform/base/errors.h"

namespace platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
// The end of the year 9999.
constexpr std::int64_t kEndTicks = 3'652'059 * kTicksPerDay;
// 2025-01-01 12:00:00.
constexpr std::int64_t kDefaultSimulatedStart = 1'735'732'800;

const std::chrono::steady_clock::time_point startup = std::chrono::steady_clock::now();
std::optional<DateTime> simulatedStart;
std::atomic<std::int64_t> frameTicks;

std::time_t ToUnixSeconds(DateTime moment) {
  // Both sides are whole seconds before the subtraction, so half a second before 1970 gives -1,
  // not 0.
  return moment.ticks / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  // Asked as whether it fits, since a NaN compares false and so throws too. The limit also keeps
  // the product below within 64 bits.
  const bool fits = std::abs(milliseconds) * kTicksPerMillisecond < static_cast<double>(kEndTicks);
  if (!fits) throw std::out_of_range(fmt::format("{} ms is too long for a time span", milliseconds));
  return {std::llround(milliseconds) * kTicksPerMillisecond};
}

std::string TimeSpan::ToString() const {
  // No part of a negative span is above zero, so each loses its sign and one minus goes in front:
  // -93,784 seconds gives -1.02:03:04.
  return fmt::format("{}{}{:02}:{:02}:{:02}", ticks < 0 ? "-" : "",
                     days() == 0 ? "" : fmt::format("{}.", std::abs(days())), std::abs(hours()), std::abs(minutes()),
                     std::abs(seconds()));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) { return {kUnixEpochTicks + seconds * kTicksPerSecond}; }

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
  // Starts at -1 because from_chars leaves it alone for empty text or a number too large, while
  // its pointer still reaches the end. The range check then turns both away.
  std::int64_t ticks = -1;
  if (std::from_chars(text.begin(), text.end(), ticks).ptr != text.end()) return std::nullopt;
  if (ticks < 0 || ticks >= kEndTicks) return std::nullopt;
  return DateTime{ticks};
}

std::string DateTime::ToString(std::string_view pattern) const {
  const std::time_t seconds = ToUnixSeconds(*this);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  const std::pair<std::string_view, std::int64_t> fields[] = {{"yyyy", parts.tm_year + 1900},
                                                              {"MM", parts.tm_mon + 1},
                                                              {"dd", parts.tm_mday},
                                                              {"HH", parts.tm_hour},
                                                              {"mm", parts.tm_min},
                                                              {"ss", parts.tm_sec},
                                                              {"fff", ticks / kTicksPerMillisecond % 1000}};

  std::string text;
  while (!pattern.empty()) {
    // Case tells MM, the month, from mm, the minute.
    const auto* field = std::ranges::find_if(fields, [&](const auto& each) { return pattern.starts_with(each.first); });
    if (field == std::end(fields)) {
      text += pattern.front();
      pattern.remove_prefix(1);
    } else {
      // The field's own length is the width, so month 3 under MM gives 03.
      text += fmt::format("{:0{}}", field->second, field->first.size());
      pattern.remove_prefix(field->first.size());
    }
  }
  return text;
}

namespace date {

DateTime utcNow() {
  if (simulatedStart) return *simulatedStart + TimeSpan{frameTicks};
  return {kUnixEpochTicks + std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime now() { return utcNow() + utcOffset(); }

DateTime today() { return now().date(); }

TimeSpan utcOffset() {
  if (simulatedStart) return {};
  const std::time_t seconds = ToUnixSeconds(utcNow());
  std::tm parts{};
  localtime_r(&seconds, &parts);
  // tm_gmtoff counts seconds east of UTC and includes daylight saving.
  return {parts.tm_gmtoff * kTicksPerSecond};
}

double secondsSinceStartup() {
  if (simulatedStart) return TimeSpan{frameTicks}.totalSeconds();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startup).count();
}

void Simulate(std::optional<std::int64_t> unixSeconds) {
  const std::int64_t seconds = unixSeconds.value_or(kDefaultSimulatedStart);
  if (seconds < 0 || seconds >= ToUnixSeconds({kEndTicks})) {
    throw StartupError("--now takes the seconds since 1970 of a moment before the year 10000.");
  }
  simulatedStart = DateTime::FromUnixSeconds(seconds);
}

// Each frame is rounded to whole ticks: a sixtieth of a second adds 166,667.
void BeginFrame(float realSeconds) { frameTicks += std::llround(static_cast<double>(realSeconds) * kTicksPerSecond); }

}  // namespace date
}  // namespace platform
