/*
 * Covers number conversions and arithmetic whose plain C++ forms are undefined or lose information
 * at the edges of a type. Float to integer conversion cuts off the fraction, turns NaN into 0 and
 * stops at the limits of the target. Integer sums either wrap round or saturate, depending on the
 * function called, and rounding takes its rule for midpoints as an argument.
 */
#include "engine/math/numeric_conversion.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/math/rounding.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(FloatToInt, TruncatesMapsNaNToZeroAndSaturates) {
  struct Case {
    float value;
    std::int32_t expected;
  };
  const Case cases[] = {{2.9f, 2},
                        {-2.9f, -2},
                        {0.0f, 0},
                        {-0.0f, 0},
                        {kNaN, 0},
                        {kInf, kMax},
                        {-kInf, kMin},
                        {2147483648.0f, kMax},        // 2^31: just past the range
                        {2147483520.0f, 2147483520},  // the largest float below 2^31
                        {-2147483648.0f, kMin},
                        {-3e9f, kMin}};
  for (const Case& c : cases) EXPECT_EQ(FloatToInt(c.value), c.expected) << c.value;
}

TEST(FloatToInt, OtherTargetsAndDoubles) {
  EXPECT_EQ(FloatToInt<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(FloatToInt<std::uint8_t>(-1.0f), 0);
  EXPECT_EQ(FloatToInt<std::uint8_t>(300.0f), 255);
  // These doubles lie a fraction beyond the limits, and dropping the fraction lands exactly on
  // them.
  EXPECT_EQ(FloatToInt<std::int32_t>(2147483647.9), kMax);
  EXPECT_EQ(FloatToInt<std::int32_t>(-2147483648.9), kMin);
}

TEST(WrappingArithmetic, WrapsLikeTwosComplementWithoutUndefinedBehaviour) {
  EXPECT_EQ(WrappingAdd(kMax, 1), kMin);
  EXPECT_EQ(WrappingSubtract(kMin, 1), kMax);
  // The product is 2^32, whose low 32 bits are zero.
  EXPECT_EQ(WrappingMultiply(65536, 65536), 0);
  // The negated minimum would be 2^31, one more than the type can hold, so it wraps back to the
  // minimum.
  EXPECT_EQ(WrappingMultiply(kMin, -1), kMin);
  // 90000 does not fit in 16 bits; taking off 65536 leaves 24464.
  EXPECT_EQ(WrappingMultiply<std::int16_t>(300, 300), static_cast<std::int16_t>(90000 - 65536));
  EXPECT_EQ(SaturatingAdd(kMax, 5), kMax);
  EXPECT_EQ(SaturatingSubtract(kMin, 5), kMin);
  EXPECT_EQ(SaturatingAdd(3, -5), -2);
}

TEST(BitMask, OutOfRangeIndicesAreNoBit) {
  // In -1 every bit is set, so the false results for 32 and -1 can come from the index alone.
  EXPECT_TRUE(HasBit(-1, 31));
  EXPECT_TRUE(HasBit(static_cast<std::int32_t>(0x80000000u), 31));
  EXPECT_FALSE(HasBit(-1, 32));
  EXPECT_FALSE(HasBit(-1, -1));
  EXPECT_FALSE(HasBit(~(1 << 2), 2));
}

TEST(Rounding, MidpointModes) {
  struct Case {
    double value;
    int decimals;
    double to_even;
    double away;
  };
  // 1.125 is exact in binary and scales to 112.5, a true midpoint, giving 112 or 113 by mode.
  // 113.5 goes to 114 both ways, as 114 is even. A value too large for a fraction, or a request
  // for 20 decimals, comes back unchanged.
  const Case cases[] = {{2.5, 0, 2.0, 3.0},       {3.5, 0, 4.0, 4.0},     {-2.5, 0, -2.0, -3.0},
                        {1.125, 2, 1.12, 1.13},   {1.135, 2, 1.14, 1.14},  // 113.5 after scaling
                        {-0.005, 2, -0.0, -0.01}, {1e17, 2, 1e17, 1e17},  {1.23456, 20, 1.23456, 1.23456}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Round(c.value, c.decimals, MidpointRounding::ToEven), c.to_even) << c.value;
    EXPECT_DOUBLE_EQ(Round(c.value, c.decimals, MidpointRounding::AwayFromZero), c.away) << c.value;
  }
  EXPECT_EQ(Round(2.675f, 2, MidpointRounding::AwayFromZero), 2.68f);  // scaled in single precision
  // Midpoints go to the even neighbour here: 2.5 to 2 and -3.5 to -4.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(-3.5f), -4);
  EXPECT_EQ(RoundToInt(kNaN), 0);
  EXPECT_EQ(FloorToInt(-0.5f), -1);
  // The result saturates like FloatToInt.
  EXPECT_EQ(CeilToInt(1e20f), kMax);
}

}  // namespace
}  // namespace engine
