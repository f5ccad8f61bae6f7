/*
 * Turns culture-written text into numbers and booleans in two steps: Normalise checks the text
 * against a grammar and rewrites it in one plain ASCII form, then std::from_chars converts that
 * form. ParseInteger and ParseFraction join the two steps, and ParseFraction also handles named
 * non-finite values and results that leave the type's range. The TryParse functions answer nullopt
 * on failure; each Parse function calls its TryParse twin and passes the result to Required, which
 * throws. No state is kept between calls.
 */
#include "engine/text/number_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/casing.h"
#include "engine/text/format_error.h"

namespace engine {
namespace {

// How much Normalise accepts: Integer is a sign and digits, Decimal adds separators and a
// fraction, Float adds an exponent. ParseFraction also looks for the NaN and infinity symbols
// under Float alone.
enum class NumberGrammar { Integer, Decimal, Float };

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Removes the prefix and answers true, or leaves the text untouched. An empty prefix counts as no
// match: an empty thousands separator would otherwise match without consuming anything, and the
// digit loop in Normalise would never end.
bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
  if (prefix.empty() || !text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Rewrites a culture number as plain "-123.45e6" for from_chars; nullopt when it does not
// follow the grammar.
std::optional<std::string> Normalise(std::string_view text, NumberGrammar grammar, const Culture& culture) {
  text = TrimBlanks(text);
  std::string plain;
  if (ConsumePrefix(text, culture.negative_sign)) {
    plain.push_back('-');
  } else {
    // The result is ignored because the plus is optional, and it is not copied because from_chars
    // rejects a leading '+'. One sign at most is taken, so "+-5" fails for want of a digit.
    ConsumePrefix(text, culture.positive_sign);
  }
  const bool fractional = grammar != NumberGrammar::Integer;
  bool whole_digits = false;
  while (!text.empty()) {
    if (text[0] >= '0' && text[0] <= '9') {
      plain.push_back(text[0]);
      text.remove_prefix(1);
      whole_digits = true;
    } else if (fractional && whole_digits && ConsumePrefix(text, culture.thousands_separator)) {
      // Separators may stand anywhere between whole digits, as people write them.
    } else {
      break;
    }
  }
  bool fraction_digits = false;
  // With '.' as separator and ',' as mark, "1.234,5" has become "1234" here and ends as "1234.5".
  // Under Integer the mark stays in the text and fails the leftover check below.
  if (fractional && ConsumePrefix(text, culture.decimal_mark)) {
    plain.push_back('.');
    while (!text.empty() && text[0] >= '0' && text[0] <= '9') {
      plain.push_back(text[0]);
      text.remove_prefix(1);
      fraction_digits = true;
    }
  }
  // One digit on either side of the mark is enough, so ".5" and "5." pass while a lone sign, a
  // lone mark or blank text does not.
  if (!whole_digits && !fraction_digits) return std::nullopt;
  if (grammar == NumberGrammar::Float && !text.empty() && (text[0] == 'e' || text[0] == 'E')) {
    plain.push_back('e');
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
      plain.push_back(text[0]);
      text.remove_prefix(1);
    }
    bool exponent_digits = false;
    while (!text.empty() && text[0] >= '0' && text[0] <= '9') {
      plain.push_back(text[0]);
      text.remove_prefix(1);
      exponent_digits = true;
    }
    // An exponent needs digits of its own: "1e" and "1e+" do not read.
    if (!exponent_digits) return std::nullopt;
  }
  // Whatever the grammar did not consume makes the whole text invalid, such as "5 px", or "1e5"
  // read as Decimal.
  if (!text.empty()) return std::nullopt;
  return plain;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text, const Culture& culture) {
  const auto plain = Normalise(text, NumberGrammar::Integer, culture);
  if (!plain) return std::nullopt;
  T value{};
  const auto result = std::from_chars(plain->data(), plain->data() + plain->size(), value);
  // Out of range fails here like any other error: for 32 bits "2147483648" gives nullopt, while
  // "-2147483648" still reads.
  if (result.ec != std::errc() || result.ptr != plain->data() + plain->size()) return std::nullopt;
  return value;
}

template <typename T>
std::optional<T> NonFinite(std::string_view text, const Culture& culture) {
  text = TrimBlanks(text);
  // A culture may leave a symbol empty; without the first test, blank text would equal it and read
  // as a number.
  const auto is = [&](const std::string& symbol) { return !symbol.empty() && EqualsIgnoreCase(text, symbol); };
  if (is(culture.nan_symbol)) return std::numeric_limits<T>::quiet_NaN();
  if (is(culture.positive_infinity_symbol)) return std::numeric_limits<T>::infinity();
  if (is(culture.negative_infinity_symbol)) return -std::numeric_limits<T>::infinity();
  return std::nullopt;
}

// Whether a plain number that did not fit was too large (rather than too small).
bool IsTooLarge(std::string_view plain) {
  // Normalise writes the exponent letter in lower case, so one search is enough.
  const auto e = plain.find('e');
  const std::string_view mantissa = plain.substr(0, e);
  if (e != std::string_view::npos) {
    long long exponent = 0;
    const std::string_view digits = plain.substr(e + 1);
    const bool negative = digits.starts_with('-');
    // The sign is skipped because from_chars takes no '+', and a minus is applied later through
    // the flag.
    const auto start = digits.data() + (negative || digits.starts_with('+') ? 1 : 0);
    // An exponent too long even for long long settles the matter by its sign alone.
    if (std::from_chars(start, digits.data() + digits.size(), exponent).ec != std::errc()) return !negative;
    const auto first = mantissa.find_first_of("123456789");
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    // Places from the first nonzero digit to the point, negative when that digit lies after it.
    // "0.001e400" gives 1 - 4 = -3, and 400 - 3 > 0 means too large; "123e-400" gives 3 - 400, too
    // small.
    const long long whole_digits = static_cast<long long>(point) - static_cast<long long>(first);
    return (negative ? -exponent : exponent) + whole_digits > 0;
  }
  const auto first = mantissa.find_first_of("123456789");
  // Without an exponent, a nonzero digit before the point means too large. When there is no point,
  // find gives npos, which is past any digit found.
  return first < mantissa.find('.');
}

template <typename T>
std::optional<T> ParseFraction(std::string_view text, NumberGrammar grammar, const Culture& culture) {
  if (grammar == NumberGrammar::Float) {
    // Symbols are tried first because Normalise refuses text without digits.
    if (auto value = NonFinite<T>(text, culture)) return value;
  }
  const auto plain = Normalise(text, grammar, culture);
  if (!plain) return std::nullopt;
  T value{};
  const auto result = std::from_chars(plain->data(), plain->data() + plain->size(), value);
  // from_chars reports overflow and underflow with the same code and leaves the value unset, so
  // the direction has to be worked out from the text.
  if (result.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero, both with the written sign.
    const bool negative = (*plain)[0] == '-';
    const bool large = IsTooLarge(*plain);
    // An oversized decimal does not read at all, whereas one too small still reads as zero.
    if (grammar == NumberGrammar::Decimal && large) return std::nullopt;
    const T magnitude = large ? std::numeric_limits<T>::infinity() : T{0};
    // Negating zero keeps the sign, so "-1e-999" reads as -0.
    return negative ? -magnitude : magnitude;
  }
  if (result.ec != std::errc() || result.ptr != plain->data() + plain->size()) return std::nullopt;
  return value;
}

// Unwraps a TryParse result or throws. The message quotes the caller's text as given, blanks
// included, and kind completes the sentence.
template <typename T>
T Required(std::optional<T> value, std::string_view text, std::string_view kind) {
  if (!value) throw FormatError("'" + std::string(text) + "' is not a valid " + std::string(kind) + ".");
  return *value;
}

}  // namespace

std::optional<std::int32_t> TryParseInt32(std::string_view text, const Culture& culture) {
  return ParseInteger<std::int32_t>(text, culture);
}
std::optional<std::int64_t> TryParseInt64(std::string_view text, const Culture& culture) {
  return ParseInteger<std::int64_t>(text, culture);
}
std::optional<float> TryParseFloat(std::string_view text, const Culture& culture) {
  return ParseFraction<float>(text, NumberGrammar::Float, culture);
}
std::optional<double> TryParseDouble(std::string_view text, const Culture& culture) {
  return ParseFraction<double>(text, NumberGrammar::Float, culture);
}
std::optional<double> TryParseDecimal(std::string_view text, const Culture& culture) {
  return ParseFraction<double>(text, NumberGrammar::Decimal, culture);
}

// Takes no culture, since the two words are fixed; "1" or "yes" gives nullopt.
std::optional<bool> TryParseBool(std::string_view text) {
  text = TrimBlanks(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

std::int32_t ParseInt32(std::string_view text, const Culture& culture) {
  return Required(TryParseInt32(text, culture), text, "32-bit integer");
}
std::int64_t ParseInt64(std::string_view text, const Culture& culture) {
  return Required(TryParseInt64(text, culture), text, "64-bit integer");
}
float ParseFloat(std::string_view text, const Culture& culture) {
  return Required(TryParseFloat(text, culture), text, "number");
}
double ParseDouble(std::string_view text, const Culture& culture) {
  return Required(TryParseDouble(text, culture), text, "number");
}
double ParseDecimal(std::string_view text, const Culture& culture) {
  return Required(TryParseDecimal(text, culture), text, "decimal number");
}
bool ParseBool(std::string_view text) { return Required(TryParseBool(text), text, "Boolean"); }

}  // namespace engine
