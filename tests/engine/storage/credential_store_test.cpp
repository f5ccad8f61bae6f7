/*
 * Exercises a store that keeps secrets sealed in a SQLite database with a key held in a separate
 * file, and the static facade over it. Most tests write through one store, close it, alter the key
 * file or the database on disk, then open again and check what is still readable and which
 * warnings were given. The outcomes differ by cause: a key file with too wide a mode is refused
 * and left alone, damaged files are moved aside, and entries that do not open are dropped. The
 * facade keeps its entries in memory while no store is open behind it.
 */
#include "engine/storage/credential_store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/storage/credentials.h"
#include "engine/storage/storage_error.h"
#include "tests/engine/storage/storage_test_helpers.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::CredentialStore;
using engine::StorageError;
using storage_test::Damage;
using storage_test::ReadBytes;
using storage_test::Warnings;
using storage_test::WriteBytes;
using ::testing::HasSubstr;
using ::testing::Not;

// The file searches look for the plain ASCII start of this text, while the accented letters check
// that multi-byte characters come back intact.
constexpr const char* kSecret = "hunter2-Pässwörd";

class CredentialStoreTest : public test_support::EngineTest {
 protected:
  // Used where a test expects no warning; tests that expect some open the store themselves with a
  // Warnings sink.
  CredentialStore Reopen() const { return CredentialStore::Open(folder.path(), storage_test::Unexpected()); }
  std::filesystem::path KeyFile() const { return folder.path() / "credentials.key"; }
  std::filesystem::path DatabaseFile() const { return folder.path() / "credentials.db"; }

  // Changes the database behind the store's back, as another program would.
  void ExecuteOnDatabase(const std::string& sql) const {
    sqlite3* database = nullptr;
    // A failed ASSERT returns from this helper alone, so the calling test carries on.
    ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
  }

  // Runs `use` and answers the text of the StorageError it must throw.
  template <typename Use>
  static std::string ErrorOf(Use use) {
    try {
      use();
    } catch (const StorageError& error) {
      return error.what();
    }
    // Reached when nothing was thrown. ASSERT and FAIL cannot be used in a function that returns a
    // value, so the failure is recorded and an empty text returned. An exception of another type
    // passes through and fails the test.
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
    // An empty secret is a stored value: it must read back as "" and not as the nullopt of a
    // missing entry.
    store.Store("ann", "");
    store.Store("gone", "x");
    store.Delete("gone");
    // Deleting an unknown entry must not throw.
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
    // Overwriting and deleting leave old content in free pages and in the log, so those stale
    // copies are searched for the secret too.
    for (int write = 0; write < 3; ++write) store.Store("joe", kSecret);
    store.Store("old", kSecret);
    store.Delete("old");
    ASSERT_EQ(store.Read("joe"), kSecret);
    // Files are checked while the store is open too, with its write-ahead log in place.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      EXPECT_THAT(ReadBytes(file.path()), Not(HasSubstr("hunter2"))) << file.path();
    }
  }
  // Closing the last connection normally folds the write-ahead log into the database, so the files
  // are searched again in their final state.
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_THAT(ReadBytes(file.path()), Not(HasSubstr("hunter2"))) << file.path();
  }
}

TEST_F(CredentialStoreTest, TheKeyFileIsCreatedReadableByItsOwnerOnly) {
  Reopen().Store("joe", kSecret);
  struct stat status {};
  ASSERT_EQ(stat(KeyFile().c_str(), &status), 0);
  // The mask strips the file type bits and leaves the permissions, here read and write for the
  // owner.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((folder.path() / "credentials.db").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(CredentialStoreTest, AKeyFileOthersCanUseIsRefusedWithHowToMendIt) {
  Reopen().Store("joe", kSecret);
  // One mode each for reading by group and others, writing by the group, and reading by others: a
  // single extra bit is enough for a refusal.
  for (const auto mode : {std::filesystem::perms(0644), std::filesystem::perms(0620), std::filesystem::perms(0604)}) {
    std::filesystem::permissions(KeyFile(), mode);
    try {
      Reopen();
      ADD_FAILURE() << "opened";
    } catch (const engine::RefusedKeyFileError& error) {
      EXPECT_THAT(error.what(), HasSubstr("credentials.key has mode"));
      EXPECT_THAT(error.what(), HasSubstr("let only its owner read it (chmod 600 " + KeyFile().string() + ")"));
    }
  }
}

// Nothing is kept under a key others may have read, and nothing on disk is touched: once the
// mode is mended, the stored secrets open again.
TEST_F(CredentialStoreTest, TheFacadeStaysInMemoryWhileTheKeyFileIsRefused) {
  Reopen().Store("joe", kSecret);
  std::filesystem::permissions(KeyFile(), std::filesystem::perms(0644));
  // Both files are copied before the facade opens, so the comparison after Close can show that not
  // a byte changed.
  const std::string key = ReadBytes(KeyFile());
  const std::string database = ReadBytes(DatabaseFile());

  Warnings warnings;
  // Unlike CredentialStore::Open, the facade does not throw here: it passes on the refusal as a
  // warning and works from memory.
  engine::Credentials::Open({folder.path(), warnings.Sink()});
  ASSERT_EQ(warnings.texts.size(), 1u);
  EXPECT_THAT(warnings.texts[0], HasSubstr("chmod 600 " + KeyFile().string()));
  EXPECT_EQ(engine::Credentials::Read("joe"), std::nullopt);
  engine::Credentials::Store("ann", "in memory only");
  EXPECT_EQ(engine::Credentials::Read("ann"), "in memory only");
  engine::Credentials::Close();
  EXPECT_EQ(ReadBytes(KeyFile()), key);
  EXPECT_EQ(ReadBytes(DatabaseFile()), database);

  std::filesystem::permissions(KeyFile(), std::filesystem::perms(0600));
  engine::Credentials::Open({folder.path(), warnings.Sink()});
  EXPECT_EQ(engine::Credentials::Read("joe"), kSecret);
  // The entry written during the refusal was gone with Close and never reached the database.
  EXPECT_EQ(engine::Credentials::Read("ann"), std::nullopt);
  engine::Credentials::Close();
  // Still the one warning from the first Open, so the second was quiet.
  EXPECT_EQ(warnings.texts.size(), 1u);
}

TEST_F(CredentialStoreTest, ADamagedDatabaseIsMovedAsideAndTheKeyKept) {
  int round = 0;
  for (const Damage& damage : storage_test::Damages()) {
    SCOPED_TRACE(damage.label);
    // Files moved aside in earlier rounds stay in the folder, so the number grows: round 1 expects
    // ".damaged-1", round 2 ".damaged-2".
    const std::string aside = DatabaseFile().string() + ".damaged-" + std::to_string(++round);
    {
      CredentialStore store = Reopen();
      // Twelve secrets of 1000 bytes make about 12000, which spreads the table over several pages
      // of SQLite's usual 4096 bytes.
      for (int i = 0; i < 12; ++i) store.Store("user" + std::to_string(i), std::string(1000, 's'));
    }
    const std::string key = ReadBytes(KeyFile());
    damage.apply(DatabaseFile());
    // Taken after the damage, because the file set aside must hold the damaged bytes and not the
    // earlier good ones.
    const std::string damaged = ReadBytes(DatabaseFile());

    Warnings warnings;
    {
      CredentialStore store = CredentialStore::Open(folder.path(), warnings.Sink());
      EXPECT_EQ(store.Read("user1"), std::nullopt);
      store.Store("joe", kSecret);
    }
    storage_test::ExpectMovedAside(warnings, DatabaseFile(), aside, damage, damaged);
    EXPECT_EQ(ReadBytes(KeyFile()), key);
    // This open expects no warning, so the database made in place of the damaged one must be sound
    // and match the old key.
    EXPECT_EQ(Reopen().Read("joe"), kSecret);
  }
}

// A key file in any shape but a private file of ours holding one key is moved aside, link or
// not, and the start goes on with a new key and without the entries the old one sealed.
TEST_F(CredentialStoreTest, ADamagedKeyFileIsMovedAsideAndItsEntriesDropped) {
  // One way to spoil the key file, with the words the first warning must give as the reason.
  struct Case {
    const char* label;
    std::function<void(const std::filesystem::path& key)> damage;
    const char* warning;
  };
  const Case cases[] = {
      {"a short file", [](const auto& key) { WriteBytes(key, "short"); }, " does not hold a key"},
      {"a link to a key",
       [this](const auto& key) {
         // The link leads to the real key, so it is refused for being a link and not for its
         // content.
         const std::filesystem::path target = folder.path() / "elsewhere.key";
         std::filesystem::rename(key, target);
         std::filesystem::create_symlink(target, key);
       },
       " is a symbolic link"},
      {"a dangling link",
       [this](const auto& key) {
         std::filesystem::remove(key);
         std::filesystem::create_symlink(folder.path() / "missing.key", key);
       },
       " is a symbolic link"},
  };
  int round = 0;
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.label);
    const std::string aside = KeyFile().string() + ".damaged-" + std::to_string(++round);
    // Each round drops the entry, so it is stored again under the current key; that is why the
    // second warning counts exactly one.
    Reopen().Store("joe", kSecret);
    damaged.damage(KeyFile());
    // symlink_status looks at the link itself. Following it would fail to find the dangling one
    // and would report the other as a regular file.
    const std::filesystem::file_status before = std::filesystem::symlink_status(KeyFile());

    Warnings warnings;
    CredentialStore store = CredentialStore::Open(folder.path(), warnings.Sink());
    EXPECT_EQ(store.Read("joe"), std::nullopt);
    ASSERT_EQ(warnings.texts.size(), 2u);
    EXPECT_THAT(warnings.texts[0],
                HasSubstr(KeyFile().string() + damaged.warning + "; the damaged file was moved aside to " + aside +
                          " and a new key takes its place"));
    EXPECT_THAT(warnings.texts[1], HasSubstr("1 credential entry in " + DatabaseFile().string()));
    // The link was moved as a link, not replaced by a copy of its target.
    EXPECT_EQ(std::filesystem::symlink_status(aside).type(), before.type());
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(KeyFile())));
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32u);
  }
}

// A lost key file makes every entry unreadable: they go at the next start with one warning,
// and the starts after it are quiet.
TEST_F(CredentialStoreTest, EntriesThatDoNotOpenWithTheKeyAreDroppedOnceWithOneWarning) {
  {
    CredentialStore store = Reopen();
    store.Store("joe", kSecret);
    store.Store("ann", kSecret);
  }
  // The next open makes a new key, under which neither of the two sealed values can open.
  std::filesystem::remove(KeyFile());

  Warnings warnings;
  {
    CredentialStore store = CredentialStore::Open(folder.path(), warnings.Sink());
    EXPECT_EQ(store.Read("joe"), std::nullopt);
    EXPECT_EQ(store.Read("ann"), std::nullopt);
    store.Store("joe", "new");
  }
  ASSERT_EQ(warnings.texts.size(), 1u);
  EXPECT_THAT(warnings.texts[0],
              HasSubstr("2 credential entries in " + DatabaseFile().string() + " did not open with this device's key"));
  EXPECT_THAT(warnings.texts[0], Not(HasSubstr("hunter2")));
  // The entry written under the new key survives, and this open gives no warning because the
  // unreadable ones are already gone.
  EXPECT_EQ(Reopen().Read("joe"), "new");
}

TEST_F(CredentialStoreTest, ASealedValueOpensOnlyUnderItsOwnEntryName) {
  CredentialStore store = Reopen();
  store.Store("login/alice", kSecret);
  store.Store("login/bob", "bob's");
  // Both values are sealed with the same key and the copied bytes are intact, so the name is the
  // one thing that can stop the value from opening.
  ExecuteOnDatabase(
      "UPDATE credentials SET sealed = (SELECT sealed FROM credentials WHERE entry = 'login/alice') "
      "WHERE entry = 'login/bob'");
  // In a store already open, such an entry makes Read throw; the open further down drops it
  // instead, and Read then answers nullopt.
  const std::string error = ErrorOf([&] { store.Read("login/bob"); });
  EXPECT_THAT(error, HasSubstr("The credential entry \"login/bob\" does not open with this device's key"));
  EXPECT_THAT(error, Not(HasSubstr("hunter2")));
  EXPECT_EQ(store.Read("login/alice"), kSecret);

  Warnings warnings;
  CredentialStore reopened = CredentialStore::Open(folder.path(), warnings.Sink());
  EXPECT_EQ(reopened.Read("login/bob"), std::nullopt);
  EXPECT_EQ(reopened.Read("login/alice"), kSecret);
  EXPECT_EQ(warnings.texts.size(), 1u);
}

// Entries sealed before the entry name was bound in do not open any more; they are dropped
// like any entry the key does not open, and their users sign in again.
TEST_F(CredentialStoreTest, EntriesSealedWithoutTheirNameAreDropped) {
  Reopen().Store("current", kSecret);
  const std::string key = ReadBytes(KeyFile());
  // Holds the nonce, the authentication tag and three bytes of text: 24 + 16 + 3 = 43 bytes.
  unsigned char sealed[crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + 3];
  randombytes_buf(sealed, crypto_secretbox_NONCEBYTES);
  // The nonce at the front of the buffer is also the one used for sealing, and the key is the
  // store's own. The value is therefore well formed except that no entry name went into it.
  crypto_secretbox_easy(sealed + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>("old"), 3, sealed,
                        reinterpret_cast<const unsigned char*>(key.data()));
  std::string hex;
  // Two digits for each byte, leading zero included, as the SQL blob literal x'...' needs an even
  // count: 86 digits for 43 bytes.
  for (const unsigned char byte : sealed) hex += fmt::format("{:02x}", byte);
  ExecuteOnDatabase("INSERT INTO credentials (entry, sealed) VALUES ('former', x'" + hex + "')");

  Warnings warnings;
  CredentialStore store = CredentialStore::Open(folder.path(), warnings.Sink());
  EXPECT_EQ(store.Read("former"), std::nullopt);
  EXPECT_EQ(store.Read("current"), kSecret);
  EXPECT_EQ(warnings.texts.size(), 1u);
}

TEST_F(CredentialStoreTest, PartialKeyFilesOfAKilledStartAreRemoved) {
  const auto partial = KeyFile().string() + ".partial-Ab12Cd";
  const auto unrelated = KeyFile().string() + ".backup";
  WriteBytes(partial, "half a ke");
  // Shares the key file's name up to the suffix and has the length of a key, yet it must stay, so
  // the cleanup has to match more than the common start.
  WriteBytes(unrelated, std::string(32, 'k'));
  Reopen().Store("joe", kSecret);
  EXPECT_FALSE(std::filesystem::exists(partial));
  EXPECT_TRUE(std::filesystem::exists(unrelated));

  // Now the leftover is as long as a whole key. It must still be removed and must not replace the
  // real key, or "joe" would no longer open.
  WriteBytes(partial, std::string(32, 'k'));
  EXPECT_EQ(Reopen().Read("joe"), kSecret);
  EXPECT_FALSE(std::filesystem::exists(partial));
}

TEST(CredentialsTest, TheFacadeLivesInMemoryUntilOpened) {
  engine::Credentials::Store("joe", kSecret);
  EXPECT_EQ(engine::Credentials::Read("joe"), kSecret);
  // Close discards what was held in memory; nothing is carried over into the folder opened next.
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
  // The facade is shared by the whole process, so it is closed before the temporary folder goes
  // away.
  engine::Credentials::Close();
}

}  // namespace
