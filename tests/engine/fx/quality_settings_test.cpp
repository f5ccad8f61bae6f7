/*
 * Sets quality levels inside and outside the valid range, and checks the level that results, the
 * warning logged and the flag for expensive changes.
 */
#include "engine/fx/quality_settings.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using QualitySettingsTest = test_support::EngineTest;

TEST_F(QualitySettingsTest, ALevelOutsideTheNamesIsClampedWithAWarning) {
  ASSERT_EQ(QualitySettings::names().size(), 6u);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  const struct {
    int asked;
    int set;
    const char* warning;
  } cases[] = {
      {2, 2, nullptr},
      {0, 0, nullptr},
      {9, 5, "Quality level 9 is outside 0..5; set to 5 (Ultra)"},
      {-3, 0, "Quality level -3 is outside 0..5; set to 0 (Very Low)"},
  };
  for (const auto& [asked, set, warning] : cases) {
    SCOPED_TRACE(asked);
    // Cleared for each case, so that a warning from an earlier one is not counted again.
    log.Clear();
    QualitySettings::SetQualityLevel(asked, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), set);
    EXPECT_EQ(log.Texts(LogLevel::Warning), warning ? std::vector<std::string>{warning} : std::vector<std::string>{});
  }
  EXPECT_FALSE(QualitySettings::expensiveChangesApplied());
  // Leaving out the second argument asks for the expensive changes, unlike the false passed above.
  QualitySettings::SetQualityLevel(1);
  EXPECT_TRUE(QualitySettings::expensiveChangesApplied());

  // The level outlives single calls as static state, and a restart puts it back to 5.
  RestartRuntime();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
}

}  // namespace
}  // namespace engine
