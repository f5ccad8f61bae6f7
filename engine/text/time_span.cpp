/*
 * Builds, combines and prints durations held as one signed 64-bit tick count. Values from outside
 * are scaled to ticks in a wider type, double or __int128, and range-checked before they are
 * narrowed, while the arithmetic operators check the 64-bit operation itself. Results that do not
 * fit go through ThrowOverflow, so a span does not wrap. Printing works on the unsigned magnitude
 * and puts the sign in front.
 */
#include "engine/text/time_span.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/text/number_format.h"

namespace engine {
namespace {

constexpr auto kMaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr auto kMinTicks = std::numeric_limits<std::int64_t>::min();

[[noreturn]] void ThrowOverflow() {
  throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
}

// Shared by the From functions. FromSeconds(1.5) multiplies by 10,000,000 and stores 15,000,000
// ticks; halves of a tick round away from zero. NaN is tested first to get its own exception,
// since the range test below would report it as an overflow.
TimeSpan FromUnits(double value, std::int64_t ticks_per_unit) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
  const double ticks = std::round(value * static_cast<double>(ticks_per_unit));
  // 2^63 is exactly representable; anything at or past it does not fit.
  if (!(ticks < 9.2233720368547758e18 && ticks >= -9.2233720368547758e18)) ThrowOverflow();
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // The sum is made in 128 bits because int days alone can exceed 64-bit ticks. Only the total is
  // checked, so parts may have mixed signs: 1 day and -1 hour make 23 hours.
  const __int128 ticks = static_cast<__int128>(days) * kTicksPerDay + static_cast<__int128>(hours) * kTicksPerHour +
                         static_cast<__int128>(minutes) * kTicksPerMinute +
                         static_cast<__int128>(seconds) * kTicksPerSecond +
                         static_cast<__int128>(milliseconds) * kTicksPerMillisecond;
  if (ticks > kMaxTicks || ticks < kMinTicks) ThrowOverflow();
  ticks_ = static_cast<std::int64_t>(ticks);
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, kTicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) ThrowOverflow();
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) ThrowOverflow();
  return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
  // The lowest tick count has no positive counterpart in 64 bits, so negating it would overflow.
  if (ticks_ == kMinTicks) ThrowOverflow();
  return TimeSpan(-ticks_);
}

std::string TimeSpan::ToText() const {
  const bool negative = ticks_ < 0;
  // Parts of the magnitude, taken in unsigned arithmetic so the most negative span works too.
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  // Whole units in the magnitude, less those carried into the next larger unit: 3,725 seconds give
  // 1 hour, 62 % 60 = 2 minutes and 5 seconds.
  const auto part = [&](std::int64_t unit, std::int64_t modulo) {
    return (magnitude / static_cast<std::uint64_t>(unit)) % static_cast<std::uint64_t>(modulo);
  };
  // The engine:: qualifier is needed because the member ToText hides the free functions of that
  // name. The invariant culture keeps the text the same under every current culture.
  const auto Digits2 = [](std::uint64_t value) { return engine::ToText(value, "D2", Culture::Invariant()); };
  std::string text = negative ? "-" : "";
  if (const auto days = magnitude / static_cast<std::uint64_t>(kTicksPerDay); days > 0) {
    text += engine::ToText(days, {}, Culture::Invariant()) + ".";
  }
  text += Digits2(part(kTicksPerHour, 24)) + ":" + Digits2(part(kTicksPerMinute, 60)) + ":" +
          Digits2(part(kTicksPerSecond, 60));
  // The fraction is left out when zero and otherwise takes seven digits, one per decimal place of
  // a tick: -15,000,000 ticks print as "-00:00:01.5000000", and 5,000 leftover ticks as
  // ".0005000".
  if (const auto fraction = magnitude % static_cast<std::uint64_t>(kTicksPerSecond); fraction > 0) {
    text += "." + engine::ToText(fraction, "D7", Culture::Invariant());
  }
  return text;
}

}  // namespace engine
