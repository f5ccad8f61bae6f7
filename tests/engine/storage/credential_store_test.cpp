#include "engine/storage/credential_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/credentials.h"
#include "engine/storage/storage_error.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::CredentialStore;
using engine::StorageError;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kSecret = "hunter2-Pässwörd";

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class CredentialStoreTest : public test_support::EngineTest {
 protected:
  CredentialStore Reopen() const { return CredentialStore::Open(folder.path()); }
  std::filesystem::path KeyFile() const { return folder.path() / "credentials.key"; }

  // Runs `use` and answers the text of the StorageError it must throw.
  template <typename Use>
  static std::string ErrorOf(Use use) {
    try {
      use();
    } catch (const StorageError& error) {
      return error.what();
    }
    ADD_FAILURE() << "no StorageError";
    return {};
  }

  test_support::TempFolder folder;
};

TEST_F(CredentialStoreTest, StoresReadsAndDeletesAcrossReopens) {
  {
    CredentialStore store = Reopen();
    EXPECT_EQ(store.Read("joe"), std::nullopt);
    store.Store("joe", "first");
    store.Store("joe", kSecret);
    store.Store("ann", "");
    store.Store("gone", "x");
    store.Delete("gone");
    store.Delete("never stored");
  }
  CredentialStore store = Reopen();
  EXPECT_EQ(store.Read("joe"), kSecret);
  EXPECT_EQ(store.Read("ann"), "");
  EXPECT_EQ(store.Read("gone"), std::nullopt);
  store.Delete("joe");
  EXPECT_EQ(Reopen().Read("joe"), std::nullopt);
}

TEST_F(CredentialStoreTest, NoFileEverHoldsTheSecretInTheClear) {
  {
    CredentialStore store = Reopen();
    for (int write = 0; write < 3; ++write) store.Store("joe", kSecret);
    store.Store("old", kSecret);
    store.Delete("old");
    ASSERT_EQ(store.Read("joe"), kSecret);
    // Files are checked while the store is open too, with its write-ahead log in place.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      EXPECT_THAT(ReadBytes(file.path()), Not(HasSubstr("hunter2"))) << file.path();
    }
  }
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_THAT(ReadBytes(file.path()), Not(HasSubstr("hunter2"))) << file.path();
  }
}

TEST_F(CredentialStoreTest, TheKeyFileIsCreatedReadableByItsOwnerOnly) {
  Reopen().Store("joe", kSecret);
  struct stat status {};
  ASSERT_EQ(stat(KeyFile().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((folder.path() / "credentials.db").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(CredentialStoreTest, AKeyFileOthersCanUseIsRefused) {
  Reopen().Store("joe", kSecret);
  for (const auto mode : {std::filesystem::perms(0644), std::filesystem::perms(0620), std::filesystem::perms(0604)}) {
    std::filesystem::permissions(KeyFile(), mode);
    const std::string error = ErrorOf([&] { Reopen(); });
    EXPECT_THAT(error, HasSubstr("credentials.key has mode"));
    EXPECT_THAT(error, HasSubstr("only its owner may read it (mode 0600)"));
  }
}

TEST_F(CredentialStoreTest, AReplacedKeyIsAnErrorThatNamesNoSecret) {
  Reopen().Store("joe", kSecret);
  std::filesystem::remove(KeyFile());
  CredentialStore store = Reopen();  // makes a new key
  const std::string error = ErrorOf([&] { store.Read("joe"); });
  EXPECT_THAT(error, HasSubstr("The credential entry \"joe\" does not open with this device's key"));
  EXPECT_THAT(error, Not(HasSubstr("hunter2")));

  std::ofstream(KeyFile(), std::ios::trunc) << "short";
  std::filesystem::permissions(KeyFile(), std::filesystem::perms(0600));
  EXPECT_THAT(ErrorOf([&] { Reopen(); }), HasSubstr("credentials.key does not hold a key"));
}

TEST(CredentialsTest, TheFacadeLivesInMemoryUntilOpened) {
  engine::Credentials::Store("joe", kSecret);
  EXPECT_EQ(engine::Credentials::Read("joe"), kSecret);
  engine::Credentials::Close();
  EXPECT_EQ(engine::Credentials::Read("joe"), std::nullopt);

  const test_support::TempFolder folder;
  engine::Credentials::Open({folder.path()});
  engine::Credentials::Store("joe", kSecret);
  engine::Credentials::Close();
  engine::Credentials::Open({folder.path()});
  EXPECT_EQ(engine::Credentials::Read("joe"), kSecret);
  engine::Credentials::Delete("joe");
  EXPECT_EQ(engine::Credentials::Read("joe"), std::nullopt);
  engine::Credentials::Close();
}

}  // namespace
