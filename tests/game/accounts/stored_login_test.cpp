/*
 * Checks that one login is remembered at a time, its name in the preferences and its password in
 * the credential store, and that the login screen fills its fields from both. The fixture opens
 * the two stores on the same temporary folder, so one test can close a store, damage its files and
 * open it again as a restart would.
 */
#include "game/accounts/stored_login.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/scenes/ui_kit.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "game/managers/user_manager.h"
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
    // This body runs before `device` is destroyed, so both stores are closed while their folder
    // object still exists.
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
  // Entries are keyed by "login/" and the user name, so remembering Bob has to delete Alice's
  // entry; it would not be overwritten by his.
  EXPECT_FALSE(engine::Credentials::Read("login/Alice"));
  EXPECT_EQ(engine::Credentials::Read("login/Bob"), "bob-pass");

  // The same user again replaces the password in place.
  StoredLogin::Remember("Bob", "new-pass");
  EXPECT_EQ(StoredLogin::Password(), "new-pass");
}

// The login screen starts as usual after the key file is lost: the name is kept, the password
// that no longer opens is dropped with one warning, and nothing fails.
TEST_F(StoredLoginTest, ALostKeyFileLeavesTheLoginScreenTheNameWithoutThePassword) {
  StoredLogin::Remember("Bob", "bob-pass");
  // The store is closed before its key file is deleted, so the next Open has to work from the
  // files that are left.
  engine::Credentials::Close();
  std::filesystem::remove(device.path() / "credentials.key");
  std::vector<std::string> warnings;
  engine::Credentials::Open({device.path(), [&](const std::string& text) { warnings.push_back(text); }});
  EXPECT_EQ(warnings.size(), 1u);

  engine::LogCapture log;
  engine::SceneObject& screen = engine::CreateObject("Login");
  UserManager& manager = screen.AddComponent<UserManager>();
  manager.LoginUsername = content::ui::Field(screen, "Username", engine::InputFieldControl::ContentType::Name);
  manager.LoginPassword = content::ui::Field(screen, "Password", engine::InputFieldControl::ContentType::Password);
  // Both fields are assigned before this first frame, because the manager fills them during it.
  runtime.Step();
  EXPECT_EQ(manager.LoginUsername->text(), "Bob");
  EXPECT_EQ(manager.LoginPassword->text(), "");
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{});
  // Still one warning: reading the missing password for the screen adds no second one.
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
