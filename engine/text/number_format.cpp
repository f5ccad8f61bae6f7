/*
 * Formats integers, floats and doubles by standard letter formats or custom patterns. ReadStandard
 * decides which of the two a format is, CommonStandard serves the letters that both kinds of
 * number share, and FormatInteger and FormatFraction handle the rest. The decimal helpers follow
 * one order: get digits from the NumberSource, round them where a precision applies, write them,
 * then add the sign. The sign has to come last because rounding may leave zero, which is written
 * without one.
 */
#include "engine/text/number_format.h"

#include <cmath>
#include <optional>

#include "engine/text/custom_number_format.h"
#include "engine/text/decimal_digits.h"
#include "engine/text/format_error.h"

namespace engine {
namespace {

using text_detail::AppendFraction;
using text_detail::AppendWholePart;
using text_detail::DecimalDigits;
using text_detail::NumberSource;

// Serves both as the number of significant digits and as the exponent from which a double turns
// scientific.
constexpr int kDoubleGeneralPrecision = 15;
constexpr int kFloatScientificFrom = 9;  // shortest float digits stay positional below 1e9
constexpr int kMaxPrecision = 99;

struct StandardFormat {
  char letter;  // upper case
  bool lower;   // "x", "e": lower-case letters in the output
  // Unset differs from 0: "F" falls back to two decimals while "F0" writes none.
  std::optional<int> precision;
};

[[noreturn]] void ThrowBadFormat(std::string_view format) {
  throw FormatError("Format specifier was invalid: \"" + std::string(format) + "\"");
}

// A letter followed by nothing but digits is a standard format; anything else is a custom
// pattern. A precision past the limit is a bad standard format, never a pattern by accident.
std::optional<StandardFormat> ReadStandard(std::string_view format) {
  if (format.empty()) return std::nullopt;
  const char letter = format[0];
  // Digits, '#' and other leading characters make the format a custom pattern, such as "0.00".
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  const std::string_view digits = format.substr(1);
  // "N2" is standard, but "N2x" has something after the digits and so becomes a custom pattern.
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::optional<int> precision;
  for (const char c : digits) {
    precision = precision.value_or(0) * 10 + (c - '0');
    // Checked after each digit, so the number can't grow past 999 before it is refused, however
    // long the format is.
    if (*precision > kMaxPrecision) ThrowBadFormat(format);
  }
  const bool lower = letter >= 'a';
  return StandardFormat{static_cast<char>(lower ? letter - 'a' + 'A' : letter), lower, precision};
}

std::string Signed(bool negative, const DecimalDigits& digits, std::string text, const Culture& culture) {
  // Looks at the rounded digits: -0.004 with two decimals is "0.00", without a minus.
  return negative && !digits.IsZero() ? culture.negative_sign + text : text;
}

std::string FixedText(const NumberSource& number, int decimals, bool grouped, const Culture& culture) {
  DecimalDigits digits = number.ForFraction(decimals);
  digits.RoundAtFraction(decimals);
  std::string text;
  AppendWholePart(text, digits, 1, grouped, culture);
  AppendFraction(text, digits, decimals, culture);
  return Signed(number.Negative(), digits, std::move(text), culture);
}

std::string ExponentText(int exponent, int min_digits, bool lower, bool plus_sign) {
  std::string text(1, lower ? 'e' : 'E');
  // A minus is written whenever the exponent is negative, a plus just on request. Exponent 5 with
  // three digits and a plus gives "E+005".
  if (exponent < 0 || plus_sign) text.push_back(exponent < 0 ? '-' : '+');
  std::string value = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(value.size()) < min_digits)
    value.insert(0, static_cast<std::size_t>(min_digits) - value.size(), '0');
  return text + value;
}

std::string ScientificText(const NumberSource& number, int decimals, bool lower, const Culture& culture) {
  // One digit stands before the decimal mark, so the significant digits are one more than the
  // decimals.
  DecimalDigits digits = number.ForSignificant(decimals + 1);
  digits.RoundAtSignificant(decimals + 1);
  // Read after rounding, which can move the point: 9.996 with two decimals becomes digits "1" with
  // point 2, so the result is 1.00E+001.
  const int exponent = digits.IsZero() ? 0 : digits.point - 1;
  DecimalDigits mantissa = digits;
  // The same digits with the point after the first one: 12345.678 with two decimals keeps "123"
  // and gives 1.23E+004. Zero keeps point 0 and still gets its "0" from the minimum of one digit.
  mantissa.point = digits.IsZero() ? 0 : 1;
  std::string text;
  AppendWholePart(text, mantissa, 1, false, culture);
  AppendFraction(text, mantissa, decimals, culture);
  text += ExponentText(exponent, 3, lower, true);
  return Signed(number.Negative(), digits, std::move(text), culture);
}

// The general form: positional unless the exponent reaches `scientific_from` or falls to -5;
// no trailing zeros.
std::string GeneralText(const NumberSource& number, DecimalDigits digits, int scientific_from, bool lower,
                        const Culture& culture) {
  const int exponent = digits.point - 1;
  std::string text;
  // 0.0001 has exponent -4 and stays positional, 0.00001 becomes "1E-05". The zero test comes
  // first, since zero has no leading digit to take an exponent from.
  if (!digits.IsZero() && (exponent >= scientific_from || exponent < -4)) {
    DecimalDigits mantissa = digits;
    mantissa.point = 1;
    AppendWholePart(text, mantissa, 1, false, culture);
    // A single digit leaves a count of 0, so "1E+15" has no decimal mark.
    AppendFraction(text, mantissa, static_cast<int>(digits.digits.size()) - 1, culture);
    text += ExponentText(exponent, 2, lower, true);
  } else {
    AppendWholePart(text, digits, 1, false, culture);
    // Trailing zeros are not stored, so this is the exact number of decimals needed: 0.05 has
    // digit "5" and point -1, giving 2. For 1200, "12" with point 4 gives -2 and nothing is
    // written.
    AppendFraction(text, digits, static_cast<int>(digits.digits.size()) - digits.point, culture);
  }
  return Signed(number.Negative(), digits, std::move(text), culture);
}

std::string GeneralWithPrecision(const NumberSource& number, int precision, bool lower, const Culture& culture) {
  DecimalDigits digits = number.ForSignificant(precision);
  digits.RoundAtSignificant(precision);
  // The precision is also the limit for positional text: 1234.5 with two digits has exponent 3 and
  // becomes "1.2E+03".
  return GeneralText(number, std::move(digits), precision, lower, culture);
}

std::string PatternedText(const NumberSource& number, int decimals, int scale, std::string_view pattern,
                          std::string_view negative_pattern, const Culture& culture) {
  // Moving the point by `scale` turns later decimals into earlier ones, so that many more are
  // requested. 0.1234567 as a percentage with two decimals becomes 12.34567 and then 12.35.
  DecimalDigits digits = number.ForFraction(decimals + scale);
  // Zero must keep point 0; shifted by 2 it would be written as "00".
  if (!digits.IsZero()) digits.point += scale;
  digits.RoundAtFraction(decimals);
  std::string magnitude;
  AppendWholePart(magnitude, digits, 1, true, culture);
  AppendFraction(magnitude, digits, decimals, culture);
  const bool negative = number.Negative() && !digits.IsZero();
  // Without a negative pattern the sign goes in front of the whole filled pattern, symbol
  // included.
  if (negative_pattern.empty()) {
    const std::string text = text_detail::ApplyPattern(pattern, magnitude);
    return negative ? culture.negative_sign + text : text;
  }
  // A negative amount that rounds to zero takes the ordinary pattern.
  return text_detail::ApplyPattern(negative ? negative_pattern : pattern, magnitude);
}

// The formats integers and fractions share.
std::optional<std::string> CommonStandard(const NumberSource& number, const StandardFormat& format,
                                          const Culture& culture) {
  // An empty result means the letter is not a shared one, and the caller must handle or refuse it.
  switch (format.letter) {
    case 'C':
      return PatternedText(number, format.precision.value_or(culture.currency_decimals), 0, culture.currency_pattern,
                           culture.negative_currency_pattern, culture);
    case 'E':
      return ScientificText(number, format.precision.value_or(6), format.lower, culture);
    case 'F':
      return FixedText(number, format.precision.value_or(2), false, culture);
    case 'N':
      return FixedText(number, format.precision.value_or(2), true, culture);
    case 'P':
      // Scale 2 multiplies by 100 through the decimal point, with no floating-point error. The
      // empty negative pattern selects a leading sign.
      return PatternedText(number, format.precision.value_or(2), 2, culture.percent_pattern, {}, culture);
    default:
      return std::nullopt;
  }
}

std::string HexText(IntegerValue value, int min_digits, bool lower) {
  std::uint64_t bits = value.magnitude;
  if (value.negative) {
    // Gives the two's complement at the integer's own width: -1 in 8 bits wraps to all ones, and
    // the mask leaves FF.
    bits = std::uint64_t{0} - bits;
    // A 64-bit value needs no mask, and a shift by 64 would be undefined.
    if (value.bits < 64) bits &= (std::uint64_t{1} << value.bits) - 1;
  }
  const char* alphabet = lower ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string text;
  // Runs at least once, so zero gives "0".
  do {
    text.insert(text.begin(), alphabet[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<int>(text.size()) < min_digits)
    text.insert(0, static_cast<std::size_t>(min_digits) - text.size(), '0');
  return text;
}

std::optional<std::string> NonFiniteText(double value, const Culture& culture) {
  if (std::isnan(value)) return culture.nan_symbol;
  if (std::isinf(value)) return value > 0 ? culture.positive_infinity_symbol : culture.negative_infinity_symbol;
  return std::nullopt;
}

// The standard formats a fraction takes: "D" and "X" are for integers only.
bool TakesFractions(const StandardFormat& format) {
  return std::string_view("CEFGNPR").find(format.letter) != std::string_view::npos;
}

std::string FormatFraction(double value, bool is_float, std::string_view format, const Culture& culture) {
  // An empty format acts as "G" without a precision.
  const auto standard = format.empty() ? std::optional(StandardFormat{'G', false, std::nullopt}) : ReadStandard(format);
  // The format is checked first, so a non-finite value refuses a bad one as any other value does.
  if (standard && !TakesFractions(*standard)) ThrowBadFormat(format);
  // Must come before the digits are taken: std::to_chars writes letters for these values, and
  // ParseChars would store them as digits. Custom patterns are bypassed too.
  if (auto text = NonFiniteText(value, culture)) return *text;
  const NumberSource number(value, is_float);
  if (!standard) return text_detail::FormatCustom(number, format, culture);
  if (auto text = CommonStandard(number, *standard, culture)) return *std::move(text);
  // "R" ignores its precision. A plain "G" on a double rounds to 15 digits instead, so 0.1 + 0.2
  // gives "0.3" there and "0.30000000000000004" under "R".
  const bool shortest = standard->letter == 'R' || (standard->letter == 'G' && !standard->precision && is_float);
  if (shortest) {
    return GeneralText(number, number.Shortest(), is_float ? kFloatScientificFrom : kDoubleGeneralPrecision,
                       standard->lower, culture);
  }
  const int precision = standard->precision.value_or(0);
  return GeneralWithPrecision(number, precision > 0 ? precision : kDoubleGeneralPrecision, standard->lower, culture);
}

}  // namespace

std::string FormatInteger(IntegerValue value, std::string_view format, const Culture& culture) {
  const NumberSource number(value);
  // An empty format acts as "D", the plain digits with a sign.
  const auto standard = format.empty() ? std::optional(StandardFormat{'D', false, std::nullopt}) : ReadStandard(format);
  if (!standard) return text_detail::FormatCustom(number, format, culture);
  if (auto text = CommonStandard(number, *standard, culture)) return *std::move(text);
  switch (standard->letter) {
    case 'D': {
      const DecimalDigits digits = number.Shortest();
      std::string text;
      // The precision is a minimum number of digits, not counting the sign: -5 under "D3" gives
      // "-005".
      AppendWholePart(text, digits, standard->precision.value_or(1), false, culture);
      return Signed(number.Negative(), digits, std::move(text), culture);
    }
    case 'G':
      if (standard->precision.value_or(0) > 0) {
        return GeneralWithPrecision(number, *standard->precision, standard->lower, culture);
      }
      // The empty format leads to the "D" branch, so this call goes one level deep.
      return FormatInteger(value, {}, culture);
    case 'X':
      return HexText(value, standard->precision.value_or(1), standard->lower);
    default:
      // Reached by "R" as well, which is for fractions.
      ThrowBadFormat(format);
  }
}

std::string FormatDouble(double value, std::string_view format, const Culture& culture) {
  return FormatFraction(value, false, format, culture);
}

std::string FormatFloat(float value, std::string_view format, const Culture& culture) {
  // Widening to double is exact; the flag lets Shortest narrow it again.
  return FormatFraction(static_cast<double>(value), true, format, culture);
}

}  // namespace engine
