/*
 * Checks how ToText writes integers, floats and doubles under standard formats (a letter with an
 * optional precision) and custom patterns. Two parameter tables, one for double and one for int64,
 * share a fixture that compares each value's text under the US and the German culture. The
 * separate tests cover what a table of one type can't: hexadecimal widths, the shortest text of a
 * float, the current culture, and the formats that must throw FormatError.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/format_error.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

const Culture& kUs = Culture::EnglishUnitedStates();
const Culture& kDe = Culture::German();

template <typename T>
struct FormatCase {
  T value;
  const char* format;
  const char* us;
  const char* de;
};

// One fixture serves both value types, and the aliases below give each instantiation the plain
// name that TEST_P needs.
template <typename T>
class CultureFormat : public test_support::EngineTest, public ::testing::WithParamInterface<FormatCase<T>> {
 protected:
  void ExpectBothCultures() {
    // The base class depends on T, so GetParam is found only through this->.
    const FormatCase<T>& c = this->GetParam();
    EXPECT_EQ(ToText(c.value, c.format, kUs), c.us) << c.value << " " << c.format;
    EXPECT_EQ(ToText(c.value, c.format, kDe), c.de) << c.value << " " << c.format;
  }
};

using DoubleCase = FormatCase<double>;
using IntegerCase = FormatCase<std::int64_t>;
using DoubleFormat = CultureFormat<double>;
using IntegerFormat = CultureFormat<std::int64_t>;

TEST_P(DoubleFormat, WritesUnderBothCultures) { ExpectBothCultures(); }
TEST_P(IntegerFormat, WritesUnderBothCultures) { ExpectBothCultures(); }

// In custom patterns "0" always writes a digit and "#" only a significant one, so 0.0 under "#.##"
// is empty text. Sections split by ";" serve positive, negative and zero values: -5 under "0;(0)"
// takes the second, which replaces the minus sign, giving "(5)". A percent format multiplies
// first: 0.256 becomes 25.6 and "0%" rounds it to 26%. "E2" pads the exponent to three digits, the
// general form to two. NaN and infinities ignore the pattern and read the same in both cultures.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleFormat,
    testing::Values(DoubleCase{1234567.891, "N0", "1,234,568", "1.234.568"},
                    DoubleCase{1234567.891, "N2", "1,234,567.89", "1.234.567,89"},
                    DoubleCase{-1234.5, "N0", "-1,235", "-1.235"},  // midpoints round away from zero
                    DoubleCase{0.125, "F2", "0.13", "0,13"},        // exact binary midpoint
                    DoubleCase{2.675, "F2", "2.67", "2,67"},        // just below the midpoint in binary
                    DoubleCase{2.5, "F0", "3", "3"}, DoubleCase{-0.4, "F0", "0", "0"},  // no "-0"
                    DoubleCase{999.995, "N2", "1,000.00", "1.000,00"},  // rounding carries into a new group
                    DoubleCase{3.14159, "0.00", "3.14", "3,14"}, DoubleCase{3.0, "0.00", "3.00", "3,00"},
                    DoubleCase{0.5, "0", "1", "1"}, DoubleCase{-7.25, "0.0", "-7.3", "-7,3"},
                    DoubleCase{1234567.891, "###,###,##0.00", "1,234,567.89", "1.234.567,89"},
                    DoubleCase{0.5, "###,###,##0.00", "0.50", "0,50"}, DoubleCase{12.3, "#.##", "12.3", "12,3"},
                    DoubleCase{0.0, "#.##", "", ""}, DoubleCase{0.256, "0%", "26%", "26%"},
                    DoubleCase{0.256, "P1", "25.6%", "25,6 %"},
                    DoubleCase{1234567.0, "#,##0,", "1,235", "1.235"},  // a comma before the point scales by 1000
                    DoubleCase{-5.0, "0;(0)", "(5)", "(5)"}, DoubleCase{0.0, "0;(0);zero", "zero", "zero"},
                    DoubleCase{5.0, "'#'0", "#5", "#5"}, DoubleCase{100000.0, "C0", "$100,000", "100.000 €"},
                    DoubleCase{-2.5, "C", "-$2.50", "-2,50 €"}, DoubleCase{1234.5678, "E2", "1.23E+003", "1,23E+003"},
                    DoubleCase{0.1 + 0.2, "", "0.3", "0,3"},  // fifteen significant digits
                    DoubleCase{1e15, "", "1E+15", "1E+15"}, DoubleCase{0.00001, "", "1E-05", "1E-05"},
                    DoubleCase{0.1 + 0.2, "R", "0.30000000000000004", "0,30000000000000004"},
                    DoubleCase{1234.5678, "G6", "1234.57", "1234,57"},
                    DoubleCase{std::numeric_limits<double>::quiet_NaN(), "N2", "NaN", "NaN"},
                    DoubleCase{-std::numeric_limits<double>::infinity(), "0.00", "-Infinity", "-Infinity"}));

// 1234567890123456789 has more digits than a double can hold, so integers must reach even a custom
// pattern without passing through one. The lowest int64 has no positive counterpart in its type,
// so simply negating it to get its digits would overflow. The case of "X" or "x" sets the case of
// the hex digits, and the number after it is a minimum width: 255 under "x4" is "00ff".
INSTANTIATE_TEST_SUITE_P(Cases, IntegerFormat,
                         testing::Values(IntegerCase{12345, "N0", "12,345", "12.345"},
                                         IntegerCase{-12345, "N0", "-12,345", "-12.345"},
                                         IntegerCase{999, "N0", "999", "999"}, IntegerCase{7, "D2", "07", "07"},
                                         IntegerCase{123, "D2", "123", "123"},  // never cut
                                         IntegerCase{-7, "D3", "-007", "-007"}, IntegerCase{42, "", "42", "42"},
                                         IntegerCase{1234, "F1", "1234.0", "1234,0"},
                                         IntegerCase{1234567890123456789, "###,###,###,###,##0",
                                                     "1,234,567,890,123,456,789", "1.234.567.890.123.456.789"},
                                         IntegerCase{0, "###,###,###,###,##0", "0", "0"},
                                         IntegerCase{5, "###,###,###,###,###,##0.00", "5.00", "5,00"},
                                         IntegerCase{255, "X", "FF", "FF"}, IntegerCase{255, "x4", "00ff", "00ff"},
                                         IntegerCase{std::numeric_limits<std::int64_t>::min(), "N0",
                                                     "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808"}));

TEST(NumberFormat, NegativeHexUsesTheWidthOfTheSourceType) {
  // Two's complement in the type passed in: 32 bits give eight digits, and the 16 bits below give
  // four. Widening the value to int64 first would give sixteen.
  EXPECT_EQ(ToText(std::int32_t{-1}, "X", kUs), "FFFFFFFF");
  EXPECT_EQ(ToText(std::int16_t{-2}, "X", kUs), "FFFE");
  // The largest uint64 would turn into -1 if it were handled as int64.
  EXPECT_EQ(ToText(std::uint64_t{18446744073709551615u}, "N0", kUs), "18,446,744,073,709,551,615");
}

TEST(NumberFormat, GeneralFormOfAFloatIsItsShortestRoundTrip) {
  EXPECT_EQ(ToText(0.5f * 100, {}, kUs), "50");
  // The product is a float and has to be written as one; widened to double first, it would show
  // digits beyond 33.3.
  EXPECT_EQ(ToText(0.333f * 100, {}, kUs), "33.3");
  EXPECT_EQ(ToText(0.1f, {}, kUs), "0.1");  // not 0.100000001
  EXPECT_EQ(ToText(12.5f, {}, kDe), "12,5");
  EXPECT_EQ(ToText(-3.4028235e38f, {}, kUs), "-3.4028235E+38");
  // 2 to the 24th, which takes eight digits and still isn't written with an exponent.
  EXPECT_EQ(ToText(16777216.0f, {}, kUs), "16777216");
}

TEST(NumberFormat, CurrentCultureIsTheDefault) {
  // The current culture is shared state that outlasts the test, so it has to be reset. EXPECT_EQ
  // doesn't leave the test on failure, so the reset below is reached even then.
  Culture::SetCurrent(kDe);
  EXPECT_EQ(ToText(1234.5, "N1"), "1.234,5");
  Culture::ResetCurrent();
  EXPECT_EQ(ToText(1234.5, "N1"), "1,234.5");
}

TEST(NumberFormat, BadStandardFormatsThrow) {
  EXPECT_THROW(ToText(1.5, "D2", kUs), FormatError);  // a fraction has no digit count
  EXPECT_THROW(ToText(1.5, "X", kUs), FormatError);
  EXPECT_THROW(ToText(15, "Z", kUs), FormatError);
  // "R" is for floating-point values; an integer refuses it.
  EXPECT_THROW(ToText(15, "R", kUs), FormatError);
}

// A NaN or infinity has the same text under each valid format, but the format must still be
// checked before that text is returned.
TEST(NumberFormat, NonFiniteValuesMeetTheSameFormatChecks) {
  const double kNonFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
  for (const double value : kNonFinite) {
    for (const char* format : {"D2", "Q", "X4"}) {
      EXPECT_THROW(ToText(value, format, kUs), FormatError) << value << " " << format;
      EXPECT_THROW(ToText(static_cast<float>(value), format, kUs), FormatError) << value << " " << format;
    }
  }
  EXPECT_EQ(ToText(std::numeric_limits<float>::infinity(), "F2", kUs), "Infinity");
}

TEST(NumberFormat, PrecisionRunsToNinetyNine) {
  // The 5 is the first of the 99 fraction digits, which leaves 98 zeros.
  EXPECT_EQ(ToText(1.5, "F99", kUs), "1.5" + std::string(98, '0'));
  // A leading zero in the precision is allowed: "099" is 99, so 98 zeros go before the 7.
  EXPECT_EQ(ToText(7, "D099", kUs), std::string(98, '0') + "7");
  // The last precision doesn't fit in 32 bits, so reading it must not wrap round to a small, valid
  // number.
  for (const char* format : {"F100", "D100", "X999", "N1000000000000"}) {
    EXPECT_THROW(ToText(1.5, format, kUs), FormatError) << format;
    // "D" and "X" already fail for 1.5 because of its type; the integer is what shows that their
    // precision is refused.
    EXPECT_THROW(ToText(15, format, kUs), FormatError) << format;
  }
}

}  // namespace
}  // namespace engine
