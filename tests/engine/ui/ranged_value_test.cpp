/*
 * Pins down how a ranged value fits what it is given: clamping to the range, rounding to whole
 * numbers or steps, and reporting whether the stored value really changed. The later tests cover
 * range changes and the extremes of float, where a plain width calculation would overflow or
 * divide by zero.
 */
#include "engine/ui/ranged_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace engine {
namespace {

TEST(RangedValueTest, SetClampsRoundsAndReportsOnlyRealChanges) {
  const struct {
    float min, max;
    bool wholeNumbers;
    int steps;
    float set;
    float expected;
    bool changed;  // from the starting value, which is `min`
  } cases[] = {
      {0, 1, false, 0, 0.25f, 0.25f, true},
      {0, 1, false, 0, 7.0f, 1.0f, true},
      {0, 1, false, 0, -3.0f, 0.0f, false},  // clamped onto the value it already has
      {0, 10, true, 0, 2.5f, 2.0f, true},    // half to even
      {0, 10, true, 0, 3.5f, 4.0f, true},
      {0, 10, true, 0, 0.4f, 0.0f, false},
      {10, 0, false, 0, 4.0f, 4.0f, true},  // reversed range
      {0, 1, false, 5, 0.3f, 0.25f, true},  // five steps: 0, .25, .5, .75, 1
      {0, 1, false, 0, std::numeric_limits<float>::quiet_NaN(), 0.0f, false},
      {0.2f, 0.8f, true, 0, 0.5f, 0.5f, true},  // no whole number inside: stays in range
  };
  for (const auto& c : cases) {
    RangedValue value(c.min, c.max);
    value.SetWholeNumbers(c.wholeNumbers);
    value.SetNumberOfSteps(c.steps);
    EXPECT_EQ(value.Set(c.set), c.changed) << c.set << " in " << c.min << ".." << c.max;
    EXPECT_FLOAT_EQ(value.value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    // The comparison is made after fitting: 7 in 0..1 was stored as 1, and a second 7 becomes 1
    // again, so nothing changes.
    EXPECT_FALSE(value.Set(c.set)) << "setting the same value again is no change";
  }
}

TEST(RangedValueTest, NarrowingTheRangeRefitsTheValue) {
  RangedValue value(0, 100);
  value.Set(80);
  // The result tells whether the value moved, not whether the range was accepted: 80 is cut to 50
  // here, while widening to 0..60 below leaves 50 alone and returns false.
  EXPECT_TRUE(value.SetRange(0, 50));
  EXPECT_FLOAT_EQ(value.value(), 50);
  EXPECT_FLOAT_EQ(value.normalized(), 1.0f);
  EXPECT_FALSE(value.SetRange(0, 60));
  EXPECT_TRUE(value.SetNormalized(0.5f));
  EXPECT_FLOAT_EQ(value.value(), 30);
}

TEST(RangedValueTest, NonFiniteRangeEndsAreRefused) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  RangedValue value(0, 1);
  for (auto [min, max] : {std::pair{0.0f, kInfinity}, std::pair{-kInfinity, 1.0f}, std::pair{kInfinity, kInfinity},
                          std::pair{0.0f, std::numeric_limits<float>::quiet_NaN()}}) {
    EXPECT_FALSE(value.SetRange(min, max)) << min << ".." << max;
  }
  // False alone could also mean an accepted range with an unchanged value, so the old end is
  // checked as well. An infinite value, unlike an infinite end, is accepted and clamped.
  EXPECT_EQ(value.max(), 1.0f);
  EXPECT_TRUE(value.Set(kInfinity));
  EXPECT_EQ(value.value(), 1.0f);
  EXPECT_EQ(value.normalized(), 1.0f);
}

TEST(RangedValueTest, NormalizedValuesStayFiniteOverTheWholeFloatRange) {
  constexpr float kMax = std::numeric_limits<float>::max();
  // The width of this range, twice the largest float, is infinite in float arithmetic, so max -
  // min cannot be used directly.
  RangedValue value(-kMax, kMax);
  EXPECT_EQ(value.normalized(), 0.0f);
  EXPECT_TRUE(value.SetNormalized(0.5f));
  EXPECT_EQ(value.value(), 0.0f);
  EXPECT_EQ(value.normalized(), 0.5f);
  value.SetNormalized(1.0f);
  EXPECT_EQ(value.value(), kMax);
  value.SetNormalized(0.25f);
  EXPECT_FLOAT_EQ(value.value(), -kMax / 2);
  EXPECT_FLOAT_EQ(value.normalized(), 0.25f);

  value.Set(-kMax * 0.4f);
  // Changing the steps refits the stored value at once: -0.4 max sits at 0.3 of the range, which
  // is 0.6 of a step interval, and rounds to the middle step.
  value.SetNumberOfSteps(3);  // -max, 0, max
  EXPECT_EQ(value.value(), 0.0f);
  value.Set(kMax * 0.75f);
  EXPECT_EQ(value.value(), kMax);
}

TEST(RangedValueTest, EmptyRangeHasNormalizedZero) {
  RangedValue value(3, 3);
  value.Set(9);
  EXPECT_FLOAT_EQ(value.value(), 3);
  // With both ends at 3 the usual division would be 0 / 0, so zero is the defined answer.
  EXPECT_FLOAT_EQ(value.normalized(), 0.0f);
}

}  // namespace
}  // namespace engine
