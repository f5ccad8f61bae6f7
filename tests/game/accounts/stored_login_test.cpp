#include "game/accounts/stored_login.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace {

class StoredLoginTest : public test_support::EngineTest {
 protected:
  StoredLoginTest() {
    engine::Preferences::Open({device.path()});
    engine::Credentials::Open({device.path()});
  }
  ~StoredLoginTest() override {
    engine::Preferences::Close();
    engine::Credentials::Close();
  }
  test_support::TempFolder device;
};

TEST_F(StoredLoginTest, NothingStoredReadsEmpty) {
  EXPECT_EQ(StoredLogin::UserName(), "");
  EXPECT_EQ(StoredLogin::Password(), "");
}

TEST_F(StoredLoginTest, KeepsOneEntryTheLastUsersAndThePasswordOnlyInTheCredentialStore) {
  StoredLogin::Remember("Alice", "alice-pass");
  StoredLogin::Remember("Bob", "bob-pass");
  EXPECT_EQ(StoredLogin::UserName(), "Bob");
  EXPECT_EQ(StoredLogin::Password(), "bob-pass");
  EXPECT_EQ(engine::Preferences::GetString("PlayerName"), "Bob");
  EXPECT_FALSE(engine::Credentials::Read("login/Alice"));
  EXPECT_EQ(engine::Credentials::Read("login/Bob"), "bob-pass");

  // The same user again replaces the password in place.
  StoredLogin::Remember("Bob", "new-pass");
  EXPECT_EQ(StoredLogin::Password(), "new-pass");
}

}  // namespace
