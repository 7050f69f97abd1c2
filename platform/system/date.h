#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A tick is 100 nanoseconds.
inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

struct TimeSpan {
  std::int64_t ticks = 0;

  // Rounded to whole milliseconds, halves away from zero. They throw `std::out_of_range` for what does not fit.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  // The parts, as a clock shows them; negative in a negative span.
  int days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  double totalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
  double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  // As "-1.02:03:04"; the days only when there are any.
  std::string ToString() const;

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

// A moment as ticks since 0001-01-01 00:00:00. Whether it is UTC or local is for its holder to know.
struct DateTime {
  std::int64_t ticks = 0;

  static DateTime FromUnixSeconds(std::int64_t seconds);
  // Reads a stored tick count. Empty unless it is a number that lies in the years 1 to 9999.
  static std::optional<DateTime> ParseTicks(std::string_view text);

  // The midnight that began this day.
  DateTime date() const { return {ticks - ticks % kTicksPerDay}; }
  // Sunday is 0.
  int dayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }

  // Replaces yyyy, MM, dd, HH, mm, ss and fff, and copies everything else.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
  std::string ToShortDate() const { return ToString("MM/dd/yyyy"); }

  DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

// The wall clock, for any thread. In a simulated engine only the frames advance it, and the time zone is UTC.
namespace date {

DateTime utcNow();
// Local time.
DateTime now();
DateTime today();
// Local time less UTC.
TimeSpan utcOffset();

// Real seconds, whatever the time scale; unlike the frame's clock they also pass during a frame.
double secondsSinceStartup();

// For the engine. Without `unixSeconds` a simulated clock starts at a fixed moment. Throws `StartupError`.
void Simulate(std::optional<std::int64_t> unixSeconds);
void BeginFrame(float realSeconds);

}  // namespace date
}  // namespace platform
