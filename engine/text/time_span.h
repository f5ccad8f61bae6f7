/*
 * Defines a small value type around one tick count, from which the parts, totals and comparisons
 * are computed on demand. The factories and operators return new spans rather than changing the
 * one they are called on.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A signed duration in ticks of 100 ns. Parts read it truncated toward zero, totals as doubles.
class TimeSpan {
 public:
  // Each constant is built from the one before it, so changing this first value rescales the
  // larger units and everything derived from them.
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
  static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

  constexpr TimeSpan() = default;
  // Explicit, so a bare integer is not silently taken as a duration.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Throws std::overflow_error past the representable range.
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  // Round to the nearest tick; NaN throws std::invalid_argument, out of range std::overflow_error.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Fits an int across the whole range, as 64-bit ticks hold under 10.7 million days.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // The remainder takes the sign of the span, so the parts of a negative span are zero or
  // negative: -90 minutes has Hours() -1 and Minutes() -30.
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
  // Totals express the whole span in one unit, so 90 minutes is 1.5 hours. Past 2^53 ticks, about
  // 28 years, the conversion to double may round off single ticks.
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToText() const;

  // Throw std::overflow_error instead of wrapping.
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  // Compares the tick counts; being defaulted, it supplies == and != as well.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
