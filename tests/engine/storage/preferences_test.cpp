/*
 * Checks the static preferences facade, which holds values in memory until it is opened on a
 * folder and then keeps them there across Close and Open.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Preferences;

class PreferencesTest : public test_support::EngineTest {
 protected:
  // The facade is process-wide state, so closing it keeps one test's values out of the next, even
  // after a failed assertion.
  ~PreferencesTest() override { Preferences::Close(); }
};

TEST_F(PreferencesTest, LiveInMemoryUntilOpenedAndStartCleanAfterClose) {
  Preferences::SetInt("AimSens", 3);
  EXPECT_EQ(Preferences::GetInt("AimSens"), 3);
  Preferences::Close();
  EXPECT_FALSE(Preferences::HasKey("AimSens"));
}

TEST_F(PreferencesTest, OpenedOnTheDataFolderTheyPersist) {
  const test_support::TempFolder folder;
  Preferences::Open({folder.path()});
  Preferences::SetString("PlayerName", "joe");
  Preferences::SetFloat("AUDIO_VOLUME_MUSIC", 0.75f);
  Preferences::SetInt("removed", 1);
  Preferences::DeleteKey("removed");
  Preferences::Close();

  // Closed, the facade is empty again, so the values read after the next Open come from the
  // folder.
  EXPECT_FALSE(Preferences::HasKey("PlayerName"));
  Preferences::Open({folder.path()});
  EXPECT_EQ(Preferences::GetString("PlayerName"), "joe");
  EXPECT_EQ(Preferences::GetFloat("AUDIO_VOLUME_MUSIC"), 0.75f);
  EXPECT_EQ(Preferences::GetInt("AUDIO_VOLUME_MUSIC", -1), -1);
  EXPECT_FALSE(Preferences::HasKey("removed"));
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("PlayerName"));
}

}  // namespace
