/*
 * Checks the integer and float ranges, which hold two ends and draw random values between them. As
 * draws are random, the tests repeat them and judge the collected values.
 */
#include <set>

#include "foundation/kit/ranged_value.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;

class RangedValuesTest : public FoundationTest {};

TEST_F(RangedValuesTest, AnIntegerRangeExcludesItsMaximumAndAnEmptyOneYieldsItsMinimum) {
  struct Case {
    KORVEX::RangedInt range;
    std::set<int> expected;
  };
  // The maximum is left out, so 2..3 can give just 2 and 1..3 gives 1 or 2. Equal ends give that
  // value, and a default range is 0..0.
  const Case cases[] = {{{2, 3}, {2}}, {{5, 5}, {5}}, {{1, 3}, {1, 2}}, {{}, {0}}};
  for (const Case& c : cases) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(c.range.Draw());
    EXPECT_EQ(drawn, c.expected) << c.range.min << ".." << c.range.max;
  }
}

TEST_F(RangedValuesTest, AFloatRangeDrawsWithinBothEnds) {
  const KORVEX::RangedFloat range(1.5f, 2.5f);
  for (int i = 0; i < 200; ++i) {
    const float value = range.Draw();
    EXPECT_GE(value, 1.5f);
    EXPECT_LE(value, 2.5f);
  }
  EXPECT_EQ(KORVEX::RangedFloat(4.0f, 4.0f).Draw(), 4.0f);
}

TEST_F(RangedValuesTest, RangesKeepTheirEndsAsGivenInFieldOrder) {
  // Reversed ends are neither swapped nor refused.
  const KORVEX::RangedInt reversed(7, -3);
  EXPECT_EQ(reversed.min, 7);
  EXPECT_EQ(reversed.max, -3);
  EXPECT_EQ(engine::ToJson(KORVEX::RangedInt(1, 4)), R"({"min":1,"max":4})");
  EXPECT_EQ(engine::ToJson(KORVEX::RangedFloat(0.5f, 2.0f)), R"({"min":0.5,"max":2})");
}

}  // namespace
}  // namespace foundation_testing
