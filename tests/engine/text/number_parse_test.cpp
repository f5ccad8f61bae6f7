/*
 * Checks the parsers for doubles, floats, decimals, integers and booleans. The TryParse functions
 * return an optional that is empty for unreadable text, and the Parse functions throw FormatError
 * instead. Tables run the same texts under the US and the German culture, whose "." and "," swap
 * roles, so one text may give two different values or be valid in just one of them. The last test
 * ties parsing to ToText by reading back what it wrote.
 */
#include "engine/text/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/text/format_error.h"
#include "engine/text/number_format.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

const Culture& kUs = Culture::EnglishUnitedStates();
const Culture& kDe = Culture::German();
const Culture& kInvariant = Culture::Invariant();

// An empty optional means that the culture must refuse the text.
struct DoubleParseCase {
  const char* text;
  std::optional<double> us;
  std::optional<double> de;
};

class DoubleParse : public test_support::EngineTest, public ::testing::WithParamInterface<DoubleParseCase> {};

TEST_P(DoubleParse, ReadsUnderBothCultures) {
  const DoubleParseCase& c = GetParam();
  EXPECT_EQ(TryParseDouble(c.text, kUs), c.us) << c.text;
  EXPECT_EQ(TryParseDouble(c.text, kDe), c.de) << c.text;
}

// With "." as a group separator German simply drops it: "-12.25" is -1225, and "2.5E-2" is 25E-2,
// or 0.25. A group separator can't come before the first digit (".5" in German, ",5" in the US)
// nor after the decimal separator ("1,234.5" in German). Blanks are fine around a number but not
// inside it, and an exponent needs digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleParse,
    testing::Values(DoubleParseCase{"1234.5", 1234.5, 12345.0},  // "." groups digits in German
                    DoubleParseCase{"1,234.5", 1234.5, std::nullopt}, DoubleParseCase{"1.234,5", std::nullopt, 1234.5},
                    DoubleParseCase{"  -12.25 ", -12.25, -1225.0}, DoubleParseCase{"+3", 3.0, 3.0},
                    DoubleParseCase{".5", 0.5, std::nullopt}, DoubleParseCase{"5.", 5.0, 5.0},
                    DoubleParseCase{"1e3", 1000.0, 1000.0}, DoubleParseCase{"2.5E-2", 0.025, 0.25},
                    DoubleParseCase{"1e", std::nullopt, std::nullopt}, DoubleParseCase{"", std::nullopt, std::nullopt},
                    DoubleParseCase{"-", std::nullopt, std::nullopt},
                    DoubleParseCase{"12abc", std::nullopt, std::nullopt},
                    DoubleParseCase{"1 000", std::nullopt, std::nullopt}, DoubleParseCase{",5", std::nullopt, 0.5}));

TEST(NumberParse, FloatsReadNonFiniteSymbolsAndSaturateToInfinity) {
  // NaN never equals itself, so it needs isnan instead of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(*TryParseFloat("NaN", kUs)));
  EXPECT_EQ(TryParseFloat(" -infinity", kUs), -std::numeric_limits<float>::infinity());
  // Above the largest float, about 3.4e38: the result is infinity, not a refusal.
  EXPECT_EQ(TryParseFloat("1e39", kUs), std::numeric_limits<float>::infinity());
  // Too small for a float, so it becomes zero. Zeros of either sign compare equal here.
  EXPECT_EQ(TryParseFloat("-1e-50", kUs), -0.0f);
  // 1e-401 written out is below the smallest double and reads as zero.
  EXPECT_EQ(TryParseDouble("0." + std::string(400, '0') + "1", kUs), 0.0);
  EXPECT_EQ(TryParseFloat("0.1", kInvariant), 0.1f);  // correctly rounded to the nearest float
}

TEST(NumberParse, DecimalsTakeSeparatorsButNoExponent) {
  EXPECT_EQ(TryParseDecimal("-1,234,567.25", kUs), -1234567.25);
  EXPECT_EQ(TryParseDecimal("1.234.567,25", kDe), 1234567.25);
  EXPECT_EQ(TryParseDecimal("1e3", kUs), std::nullopt);
  EXPECT_EQ(TryParseDecimal("NaN", kUs), std::nullopt);
}

struct IntegerParseCase {
  const char* text;
  std::optional<std::int32_t> int32;
  std::optional<std::int64_t> int64;
};

class IntegerParse : public test_support::EngineTest, public ::testing::WithParamInterface<IntegerParseCase> {};

// The two widths are read under different cultures, so "1,000" is refused both where the comma
// groups digits and where it is the decimal separator.
TEST_P(IntegerParse, ReadsWholeNumbersOnly) {
  const IntegerParseCase& c = GetParam();
  EXPECT_EQ(TryParseInt32(c.text, kUs), c.int32) << c.text;
  EXPECT_EQ(TryParseInt64(c.text, kDe), c.int64) << c.text;
}

// The limits of both types are the edge cases: 2147483648 is one too many for int32 but fits
// int64, and 9223372036854775808 is too large for both. The lowest int32 is written as -2147483647
// - 1 because the literal 2147483648 doesn't fit in an int.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerParse,
                         testing::Values(IntegerParseCase{"42", 42, 42}, IntegerParseCase{" -17\t", -17, -17},
                                         IntegerParseCase{"+8", 8, 8},
                                         IntegerParseCase{"2147483647", 2147483647, 2147483647},
                                         IntegerParseCase{"-2147483648", -2147483647 - 1, -2147483648LL},
                                         IntegerParseCase{"2147483648", std::nullopt, 2147483648LL},
                                         IntegerParseCase{"9223372036854775808", std::nullopt, std::nullopt},
                                         IntegerParseCase{"1,000", std::nullopt, std::nullopt},
                                         IntegerParseCase{"1.5", std::nullopt, std::nullopt},
                                         IntegerParseCase{"--1", std::nullopt, std::nullopt},
                                         IntegerParseCase{"0x10", std::nullopt, std::nullopt},
                                         IntegerParseCase{"", std::nullopt, std::nullopt}));

TEST(NumberParse, BooleansInAnyCaseWithBlanks) {
  EXPECT_EQ(TryParseBool("true"), true);
  EXPECT_EQ(TryParseBool("  FALSE \n"), false);
  EXPECT_EQ(TryParseBool("TrUe"), true);
  EXPECT_EQ(TryParseBool("yes"), std::nullopt);
  EXPECT_EQ(TryParseBool("1"), std::nullopt);
  EXPECT_EQ(TryParseBool("truex"), std::nullopt);
}

TEST(NumberParse, ThrowingFormsNameTheText) {
  EXPECT_EQ(ParseInt32("12", kUs), 12);
  // EXPECT_THROW would check only the type of the exception; catching it by hand allows a look at
  // the message. FAIL reports the case where nothing was thrown.
  try {
    ParseInt32("twelve", kUs);
    FAIL() << "no FormatError";
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(), "'twelve' is not a valid 32-bit integer.");
  }
  EXPECT_THROW(ParseBool("maybe"), FormatError);
  EXPECT_THROW(ParseDouble("1.5.5", kUs), FormatError);
  EXPECT_EQ(ParseDouble("1,5", kDe), 1.5);
}

TEST(NumberParse, WrittenNumbersReadBack) {
  for (const Culture* culture : {&kUs, &kDe, &kInvariant}) {
    for (const double value : {0.0, -1234567.125, 3.5e-7, 98765.4321}) {
      EXPECT_EQ(TryParseDouble(ToText(value, "R", *culture), *culture), value) << culture->name;
      // "N4" and "F4" both round to four decimals, so 3.5e-7 comes back as 0 and can't be compared
      // with the original value. The two texts differ only in group separators, so they must read
      // as the same number.
      EXPECT_EQ(TryParseDecimal(ToText(value, "N4", *culture), *culture),
                TryParseDouble(ToText(value, "F4", *culture), *culture));
    }
  }
}

}  // namespace
}  // namespace engine
