/*
 * Checks that preferences and credentials last no longer than the engine::Runtime they were
 * written under, unless the stores were opened on a folder. Three runtimes follow one another:
 * values written without a folder are gone in the second, and values written on disk there are
 * back in the third once it opens the same folder.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "tests/engine/storage/storage_test_helpers.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Credentials;
using engine::Preferences;

class StorageRuntimeTest : public ::testing::Test {
 protected:
  ~StorageRuntimeTest() override {
    Preferences::Close();
    Credentials::Close();
  }

  void OpenOnDisk() const {
    Preferences::Open({folder.path(), storage_test::Unexpected()});
    Credentials::Open({folder.path(), storage_test::Unexpected()});
  }

  // Members are destroyed after the destructor body, so both stores are closed before this goes.
  test_support::TempFolder folder;
};

TEST_F(StorageRuntimeTest, EachRuntimeStartsFromEmptyStoresAndAStoreOnDiskReopensWithItsValues) {
  {
    engine::Runtime runtime;
    Preferences::SetInt("inMemory", 1);
    Credentials::Store("inMemory", "secret");
  }
  {
    engine::Runtime runtime;
    EXPECT_FALSE(Preferences::HasKey("inMemory"));
    EXPECT_EQ(Credentials::Read("inMemory"), std::nullopt);
    OpenOnDisk();
    Preferences::SetString("onDisk", "kept");
    Credentials::Store("onDisk", "kept secret");
  }
  engine::Runtime runtime;
  EXPECT_FALSE(Preferences::HasKey("onDisk"));
  EXPECT_EQ(Credentials::Read("onDisk"), std::nullopt);
  OpenOnDisk();
  EXPECT_EQ(Preferences::GetString("onDisk"), "kept");
  EXPECT_EQ(Credentials::Read("onDisk"), "kept secret");
}

}  // namespace
