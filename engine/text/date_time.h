#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/culture.h"
#include "engine/text/time_span.h"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local calendar date and time: ticks of 100 ns since 0001-01-01 00:00:00, Gregorian calendar,
// years 1 to 9999. Arithmetic past that range throws std::out_of_range.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  // Throws std::out_of_range outside 0..kMaxTicks.
  explicit DateTime(std::int64_t ticks);
  // Throws std::out_of_range for a field outside its range (month 13, February 30, hour 24...).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  // The local wall-clock reading of a system clock time, in the machine's time zone.
  static DateTime FromLocalTime(std::chrono::system_clock::time_point time);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  DateTime Add(TimeSpan span) const;
  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMilliseconds(double milliseconds) const;
  // Keeps the time of day; the day is clipped to the target month's length.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  auto operator<=>(const DateTime&) const = default;

  // Standard formats "d" "D" "t" "T" "g" "G" (the default) "f" "F" "M" "Y" "s" "o", or a custom
  // pattern: yyyy MM MMM MMMM d dd ddd dddd HH H hh h mm m ss s f..fffffff tt, "/" and ":" as the
  // culture's separators, 'quoted' or \escaped literals. Throws FormatError for a bad format.
  std::string ToText(std::string_view format = {}, const Culture& culture = Culture::Current()) const;

  // The text must match the pattern (standard or custom) in full, blanks included.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                               const Culture& culture = Culture::Current());
  static DateTime ParseExact(std::string_view text, std::string_view format,
                             const Culture& culture = Culture::Current());
  // The usual forgiving parse: year-month-day with or without leading zeros and an optional
  // time, the culture's general, short and long date forms, and day-month-name-year forms.
  static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture = Culture::Current());
  static DateTime Parse(std::string_view text, const Culture& culture = Culture::Current());

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
