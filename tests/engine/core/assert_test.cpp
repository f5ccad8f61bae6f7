/*
 * Checks that a failed assertion ends the process with its message and condition in debug builds,
 * and that release builds never evaluate the condition, so side effects placed in one vanish
 * there.
 */
#include "engine/core/assert.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

#ifdef NDEBUG
TEST(AssertTest, IsOffInReleaseBuildsAndLeavesItsConditionUnevaluated) {
  int evaluated = 0;
  ENGINE_ASSERT(++evaluated == 0, "never checked");
  EXPECT_EQ(evaluated, 0);
}
#else
TEST(AssertTest, AFailedCheckAbortsNamingTheMessageAndTheCondition) {
  int evaluated = 0;
  ENGINE_ASSERT(++evaluated == 1, "checked once");
  EXPECT_EQ(evaluated, 1);
  EXPECT_DEATH(ENGINE_ASSERT(evaluated == 2, "the count is two"),
               "assert_test.cpp:[0-9]+: assertion failed: the count is two \\(evaluated == 2\\)");
}
#endif

}  // namespace
}  // namespace engine::testing
