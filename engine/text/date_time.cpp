/*
 * Represents a date and time as a single count of 100-nanosecond ticks since 0001-01-01 and
 * derives calendar fields from it on demand. DaysFromCivil and CivilFromDays convert between dates
 * and day numbers and must remain exact inverses. Construction checks the range, and the
 * arithmetic methods build a new value rather than changing the old one. Adding spans works
 * directly on ticks, while adding months or years goes through the calendar and keeps the time of
 * day.
 */
#include "engine/text/date_time.h"

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01

[[noreturn]] void ThrowRange(const char* what) { throw std::out_of_range(what); }

// Days since 0001-01-01 of a proleptic Gregorian date (civil day counting from 1 March).
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Counting years from March puts the leap day at the very end, so it never shifts the months
  // before it. January and February belong to the year before.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = y / 400;
  const int year_of_era = y - era * 400;
  // Months run from March = 0, and the 153/5 term yields the days before each one: 0 for March, 31
  // for April, 61 for May.
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // An era of 400 years has 146,097 days. The 306 are the days from 1 March of year 0 to 1 January
  // of year 1, which makes that January day number 0.
  return static_cast<std::int64_t>(era) * 146'097 + day_of_era - 306;
}

struct CivilDate {
  int year;
  int month;
  int day;
};

// Expects a non-negative day number, as the divisions truncate towards zero.
CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 306;
  const std::int64_t era = z / 146'097;
  const auto day_of_era = static_cast<int>(z - era * 146'097);
  // Takes out the leap days so that 365 divides evenly. The last term matters on the final day of
  // an era: for 146,096 it gives year 399, where leaving it out would give 400.
  const int year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
  const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int mp = (5 * day_of_year + 2) / 153;
  const int day = day_of_year - (153 * mp + 2) / 5 + 1;
  // Turns the March-based month back: 0 to 9 become March to December, 10 and 11 become January
  // and February of the next year.
  const int month = mp < 10 ? mp + 3 : mp - 9;
  const int year = static_cast<int>(era * 400) + year_of_era + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

DateTime AddTicksChecked(std::int64_t ticks, double amount, std::int64_t ticks_per_unit) {
  if (std::isnan(amount)) ThrowRange("The added or subtracted value is not a number.");
  // Fractions of a unit count, down to a whole tick: 1.5 days adds 36 hours.
  const double added = std::round(amount * static_cast<double>(ticks_per_unit));
  const double result = static_cast<double>(ticks) + added;
  // Written as a negated condition so that anything not provably in range is refused, infinities
  // included, before the cast to an integer.
  if (!(result >= 0 && result <= static_cast<double>(DateTime::kMaxTicks))) {
    ThrowRange("The added or subtracted value results in an un-representable DateTime.");
  }
  // The sum is redone in integers to keep the original ticks exact. A double is coarser than one
  // tick at this size, so the constructor's own check settles the limit.
  return DateTime(ticks + static_cast<std::int64_t>(added));
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
  if (ticks < 0 || ticks > kMaxTicks) ThrowRange("Ticks must be between DateTime.MinValue and DateTime.MaxValue.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // The month is tested before DaysInMonth is called, which would otherwise throw its own message
  // for a bad month.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
    ThrowRange(
        "Year, Month, Day, Hour, Minute, Second or Millisecond parameter describes an un-representable DateTime.");
  }
  ticks_ = DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
           millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::FromLocalTime(std::chrono::system_clock::time_point time) {
  const auto since_epoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
  // Rounds down rather than towards zero, so the remainder is never negative. At 0.3 seconds
  // before 1970 this gives second -1 and 7,000,000 ticks.
  auto seconds = std::chrono::floor<std::chrono::seconds>(since_epoch);
  const std::int64_t sub_second_ticks = (since_epoch - seconds).count() / 100;
  const std::time_t seconds_since_epoch = static_cast<std::time_t>(seconds.count());
  std::tm local{};
  localtime_r(&seconds_since_epoch, &local);
  // Adding the zone's offset at that moment, daylight saving included, turns UTC seconds into
  // local clock time. The result keeps no record of the zone.
  const std::int64_t local_seconds = static_cast<std::int64_t>(seconds_since_epoch) + local.tm_gmtoff;
  return DateTime((kDaysTo1970 * 86'400 + local_seconds) * TimeSpan::kTicksPerSecond + sub_second_ticks);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) ThrowRange("Month must be between one and twelve.");
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).day; }

int DateTime::DayOfYear() const {
  const std::int64_t days = ticks_ / TimeSpan::kTicksPerDay;
  // Subtracts the day number of 1 January in the same year; the added 1 makes that day number 1.
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }

// Ticks are never negative, so the remainder is exactly the time since midnight.
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

DateTime DateTime::Add(TimeSpan span) const {
  std::int64_t ticks = 0;
  // A span can be large enough to overflow the sum itself, so overflow is tested before the range.
  if (__builtin_add_overflow(ticks_, span.Ticks(), &ticks) || ticks < 0 || ticks > kMaxTicks) {
    ThrowRange("The added or subtracted value results in an un-representable DateTime.");
  }
  return DateTime(ticks);
}

DateTime DateTime::AddDays(double days) const { return AddTicksChecked(ticks_, days, TimeSpan::kTicksPerDay); }
DateTime DateTime::AddHours(double hours) const { return AddTicksChecked(ticks_, hours, TimeSpan::kTicksPerHour); }
DateTime DateTime::AddMinutes(double minutes) const {
  return AddTicksChecked(ticks_, minutes, TimeSpan::kTicksPerMinute);
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddTicksChecked(ticks_, seconds, TimeSpan::kTicksPerSecond);
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return AddTicksChecked(ticks_, milliseconds, TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
  // Bounds the argument so that the int sum below cannot overflow.
  if (months < -120'000 || months > 120'000) ThrowRange("Months must be between -120000 and 120000.");
  const CivilDate date = CivilFromDays(ticks_ / TimeSpan::kTicksPerDay);
  // Counts months from year 0 with January as 0. For November 2023 plus 3 this is 24,289, which
  // splits into year 2024 and remainder 1, February.
  const int total = date.year * 12 + (date.month - 1) + months;
  const int year = total / 12;
  const int month = total % 12 + 1;
  // Must come before DaysInMonth: a negative total can give a month below 1, but its year is then
  // below 1 too and is refused here.
  if (year < 1 || year > 9999) ThrowRange("The added or subtracted value results in an un-representable DateTime.");
  // Keeps the day within the target month, so 30 November 2023 plus 3 months is 29 February 2024.
  // Going back 3 months then gives 29 November, not the 30th.
  const int day = std::min(date.day, DaysInMonth(year, month));
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + ticks_ % TimeSpan::kTicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10'000 || years > 10'000) ThrowRange("Years must be between -10000 and 10000.");
  // Twelve times the largest year count is exactly the limit AddMonths accepts. 29 February moves
  // to the 28th when the target year is not a leap year.
  return AddMonths(years * 12);
}

}  // namespace engine
