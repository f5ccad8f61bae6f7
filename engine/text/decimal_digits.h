#pragma once

#include <string>
#include <string_view>

#include "engine/text/culture.h"
#include "engine/text/number_format.h"

namespace engine::text_detail {

// A decimal magnitude: value = 0.d1 d2 d3 ... x 10^point. `digits` carries no leading zeros and
// is empty for zero.
struct DecimalDigits {
  std::string digits;
  int point = 0;

  bool IsZero() const { return digits.empty(); }
  // Rounds half away from zero, keeping `fraction_digits` digits after the decimal point
  // (negative counts round to tens, hundreds...).
  void RoundAtFraction(int fraction_digits);
  void RoundAtSignificant(int significant_digits) { RoundAtFraction(significant_digits - point); }
  // The digit at a position relative to the decimal point: 0 is the units, -1 the first
  // fraction digit; zero outside the stored digits.
  char DigitAt(int position) const;
};

// A finite number, able to give its digits exactly enough to be rounded correctly.
class NumberSource {
 public:
  explicit NumberSource(IntegerValue value);
  NumberSource(double value, bool is_float);

  bool Negative() const { return negative_; }
  // Digits precise enough that rounding them at `fraction_digits` is the correct rounding
  // of the value itself.
  DecimalDigits ForFraction(int fraction_digits) const;
  DecimalDigits ForSignificant(int significant_digits) const;
  // Integers in full; floats and doubles in their shortest round-trip digits.
  DecimalDigits Shortest() const;

 private:
  bool is_integer_;
  bool is_float_ = false;
  bool negative_;
  std::uint64_t integer_ = 0;
  double magnitude_ = 0;
};

// Writes the whole part of `number` (at least `min_digits` digits), grouped by the culture
// when `grouped`.
void AppendWholePart(std::string& out, const DecimalDigits& number, int min_digits, bool grouped,
                     const Culture& culture);
// Writes the decimal mark and `count` fraction digits, nothing when `count` is 0.
void AppendFraction(std::string& out, const DecimalDigits& number, int count, const Culture& culture);
// Replaces "n" in a culture pattern ("$n", "n %") with `number`.
std::string ApplyPattern(std::string_view pattern, std::string_view number);

}  // namespace engine::text_detail
