/*
 * Checks that an error line left untaken when its watch goes out of scope becomes one test failure
 * quoting that line, while warnings and taken errors cause none.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/engine_test.h"

namespace engine::testing {
namespace {

// Makes TakeHeardErrors callable from the tests.
struct Watched : test_support::detail::ErrorWatch {
  using ErrorWatch::TakeHeardErrors;
};

TEST(UntakenErrorsTest, EachErrorLineNoTestTookFailsTheTestWithItsText) {
  EXPECT_NONFATAL_FAILURE(
      {
        Watched watch;
        Log::Warning("only a warning");
        Log::Error("boom");
      },
      "An error line no test took: boom");
  EXPECT_NONFATAL_FAILURE(
      {
        Watched watch;
        Log::Error("first");
        EXPECT_EQ(watch.TakeHeardErrors(), std::vector<std::string>{"first"});
        Log::Error("later");
      },
      "An error line no test took: later");
}

}  // namespace
}  // namespace engine::testing
