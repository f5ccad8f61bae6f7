/*
 * Checks that JSON text of nested arrays becomes a grid of ints with rows of equal length, and
 * that other text gives an error naming the cause.
 */
#include "engine/data/int_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/data/data_error_text.h"

namespace {

using engine::IntGrid;
using engine::ParseIntGrid;

TEST(IntGridTest, ReadsArraysOfEqualLength) {
  EXPECT_EQ(ParseIntGrid(" [[1,2,3],[-4,5,2147483647]] "), (IntGrid{{1, 2, 3}, {-4, 5, 2147483647}}));
  EXPECT_EQ(ParseIntGrid("[]"), IntGrid{});
  // One row with no values, which differs from "[]", a grid with no rows.
  EXPECT_EQ(ParseIntGrid("[[]]"), IntGrid{{}});
}

TEST(IntGridTest, RefusesAnythingElseWithAReason) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Row 0 sets the width for later rows. 2147483648 is one past the largest int accepted above.
  const Case cases[] = {
      {"", "Bad JSON"},
      {"[[1,2],[3]", "Bad JSON"},
      {"{}", "expected an array, found object"},
      {"[1,2]", R"("[0]": expected an array, found number)"},
      {"[[1,2],[3]]", "row 1 has 1 values where row 0 has 2"},
      {"[[1.5]]", R"("[0][0]": expected an integer, found number)"},
      {"[[2147483648]]", "out of range"},
      {"[[null]]", "expected an integer, found null"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(data_test::DataErrorText([&] { ParseIntGrid(c.text); }), ::testing::HasSubstr(c.message)) << c.text;
  }
}

}  // namespace
