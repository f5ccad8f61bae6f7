/*
 * Checks the strict reader that turns JSON text into a grid of integers, and the helper that tells
 * whether a grid holds anything. A refused text gives no grid at all, which differs from the empty
 * grid read from "[]".
 */
#include "casino/slots/integer_grid.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/engine_test.h"

namespace {

class IntegerGridTest : public test_support::EngineTest {};

// The numbers just outside the 32-bit range must be refused, not wrapped: 18446744073709551615 cut
// down to 32 bits would read as -1. "1e2" is refused for its notation although its value is whole.
TEST_F(IntegerGridTest, ReadsOnlyEqualRowsOfThirtyTwoBitIntegers) {
  const struct {
    const char* text;
    std::optional<SlotGrid> grid;
  } cases[] = {
      {"[[1,2],[3,4]]", SlotGrid{{1, 2}, {3, 4}}},
      {" [ [-1, 2147483647, -2147483648] ] ", SlotGrid{{-1, 2147483647, -2147483648}}},
      {"[]", SlotGrid{}},
      {"[[]]", SlotGrid{{}}},
      {"[[1,2],[3]]", std::nullopt},
      {"[[1],[2,3]]", std::nullopt},
      {"[1,2]", std::nullopt},
      {"[[1],2]", std::nullopt},
      {"[[2147483648]]", std::nullopt},
      {"[[-2147483649]]", std::nullopt},
      {"[[18446744073709551615]]", std::nullopt},
      {"[[1.5]]", std::nullopt},
      {"[[1e2]]", std::nullopt},
      {"[[true]]", std::nullopt},
      {"[[\"1\"]]", std::nullopt},
      {"[[null]]", std::nullopt},
      {"[[[1]]]", std::nullopt},
      {"{\"a\":[[1]]}", std::nullopt},
      {"[[1,2]", std::nullopt},
      {"", std::nullopt},
      {"[[1]] x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadIntegerGrid(c.text), c.grid) << c.text;
}

// One empty row counts as nothing, while a single 0 counts, because the element's value plays no
// part.
TEST_F(IntegerGridTest, OnlyAGridWithAnElementHoldsOne) {
  EXPECT_FALSE(HoldsAnyElement({}));
  EXPECT_FALSE(HoldsAnyElement({{}}));
  EXPECT_TRUE(HoldsAnyElement({{0}}));
}

}  // namespace
