/*
 * Breaks numbers into decimal digits, rounds them in decimal and writes them with a culture's
 * separators. NumberSource gets its characters from std::to_chars and ParseChars reduces them to
 * DecimalDigits. ForFraction and ForSignificant can return more digits than asked for, so the
 * caller rounds before AppendWholePart and AppendFraction read the result through DigitAt.
 */
#include "engine/text/decimal_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::text_detail {
namespace {

// Enough room for the whole part of the largest double and the longest precision asked for.
constexpr int kMaxFixedPrecision = 1100;
using CharsBuffer = std::array<char, 1500>;

// Reads to_chars output ("123.45", "1.2345e+02") into digits and decimal point position.
DecimalDigits ParseChars(std::string_view text) {
  // "1.2345e+02" gives digits "12345" with one whole digit and exponent 2, so point is 3: 0.12345
  // x 10^3 = 123.45.
  DecimalDigits result;
  int exponent = 0;
  if (const auto e = text.find('e'); e != std::string_view::npos) {
    // std::from_chars accepts a minus but no plus, so the plus is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    text = text.substr(0, e);
  }
  int whole_digits = 0;
  bool seen_point = false;
  for (const char c : text) {
    if (c == '.') {
      seen_point = true;
      continue;
    }
    if (result.digits.empty() && c == '0') {
      // "0.00123" counts down to -2 and keeps "123", which reads 0.123 x 10^-2.
      if (seen_point) --whole_digits;  // leading fraction zeros move the point left
      continue;
    }
    result.digits.push_back(c);
    if (!seen_point) ++whole_digits;
  }
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  result.point = result.digits.empty() ? 0 : whole_digits + exponent;
  return result;
}

}  // namespace

void DecimalDigits::RoundAtFraction(int fraction_digits) {
  // How many stored digits survive; the one at this index decides the rounding.
  const long keep = static_cast<long>(point) + fraction_digits;
  if (keep >= static_cast<long>(digits.size())) return;
  // The value is below a tenth of the last kept unit, so it becomes zero. At exactly 0 it can
  // still round up: 0.7 to no decimals gives 1.
  if (keep < 0) {
    digits.clear();
    point = 0;
    return;
  }
  const bool round_up = digits[static_cast<std::size_t>(keep)] >= '5';
  digits.resize(static_cast<std::size_t>(keep));
  if (round_up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') --i;
    digits.resize(i);
    // The carry ran through nines alone: 9.97 to one decimal leaves "99", which becomes "1" with
    // point 2, or 10.
    if (i == 0) {
      digits.assign(1, '1');
      ++point;
    } else {
      ++digits[i - 1];
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) point = 0;
}

char DecimalDigits::DigitAt(int position) const {
  // For 123.45 (digits "12345", point 3), position 0 is index 2, the '3', and -1 is index 3, the
  // '4'.
  const long index = static_cast<long>(point) - 1 - position;
  if (index < 0 || index >= static_cast<long>(digits.size())) return '0';
  return digits[static_cast<std::size_t>(index)];
}

NumberSource::NumberSource(IntegerValue value)
    : is_integer_(true), negative_(value.negative && value.magnitude != 0), integer_(value.magnitude) {}

NumberSource::NumberSource(double value, bool is_float)
    : is_integer_(false), is_float_(is_float), negative_(std::signbit(value)), magnitude_(std::fabs(value)) {}

DecimalDigits NumberSource::ForFraction(int fraction_digits) const {
  if (is_integer_) return Shortest();
  // A value that is not exactly a midpoint differs from it by at least one unit at fraction
  // digit 2q + 17, so that many digits decide the rounding at q correctly.
  const int precision = std::clamp(2 * std::max(fraction_digits, 0) + 20, 0, kMaxFixedPrecision);
  // The longest output is 309 whole digits, a point and 1100 fraction digits, 1410 characters in
  // all, so it fits.
  CharsBuffer buffer;
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude_, std::chars_format::fixed, precision);
  return ParseChars(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
}

DecimalDigits NumberSource::ForSignificant(int significant_digits) const {
  // Turns a digit count into decimals: 123.45 has point 3, so five significant digits mean two
  // decimals.
  return ForFraction(significant_digits - Shortest().point);
}

DecimalDigits NumberSource::Shortest() const {
  CharsBuffer buffer;
  std::to_chars_result result;
  if (is_integer_) {
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), integer_);
  } else if (is_float_) {
    // Narrowed back so the digits are the float's own: 0.1f gives "1", where its double value
    // would give 0.10000000149011612.
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(magnitude_),
                           std::chars_format::scientific);
  } else {
    result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude_, std::chars_format::scientific);
  }
  return ParseChars(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
}

void AppendWholePart(std::string& out, const DecimalDigits& number, int min_digits, bool grouped,
                     const Culture& culture) {
  const int count = std::max(number.point, min_digits);
  for (int position = count - 1; position >= 0; --position) {
    out.push_back(number.DigitAt(position));
    // A separator follows positions that are multiples of the group size, except the units: with
    // groups of three, 1234567 breaks after positions 6 and 3.
    if (grouped && culture.group_size > 0 && position > 0 && position % culture.group_size == 0) {
      out += culture.thousands_separator;
    }
  }
}

void AppendFraction(std::string& out, const DecimalDigits& number, int count, const Culture& culture) {
  // Negative counts also write nothing, not even the mark; GeneralText relies on this.
  if (count <= 0) return;
  out += culture.decimal_mark;
  for (int position = -1; position >= -count; --position) out.push_back(number.DigitAt(position));
}

std::string ApplyPattern(std::string_view pattern, std::string_view number) {
  std::string out;
  for (const char c : pattern) {
    if (c == 'n') {
      out += number;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace engine::text_detail
