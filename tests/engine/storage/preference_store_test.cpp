/*
 * Tests a store of typed preferences kept in a SQLite file, from plain round trips to damaged
 * files and a process killed while writing. A value keeps the type it was written with, and
 * reading it as another type answers the default. Tests that concern the file close the store by
 * ending its scope and open a new one, so what they read comes from disk. The last test forks a
 * writer, kills it, and compares the file with what the writer had reported as saved.
 */
#include "engine/storage/preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/storage_error.h"
#include "tests/engine/storage/storage_test_helpers.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::PreferenceStore;
using engine::StorageError;
using storage_test::Damage;
using storage_test::ReadBytes;
using storage_test::Warnings;
using ::testing::HasSubstr;

class PreferenceStoreTest : public test_support::EngineTest {
 protected:
  // Meant for opens that should give no warning; the damage test passes its own sink.
  PreferenceStore Reopen() const { return PreferenceStore::Open(folder.path(), storage_test::Unexpected()); }

  test_support::TempFolder folder;
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReopen) {
  {
    PreferenceStore store = Reopen();
    store.SetInt("CAMERA_STYLE", -7);
    store.SetInt("big", std::numeric_limits<int>::max());
    store.SetFloat("AUDIO_VOLUME_MASTER", 0.1f);
    // NaN equals nothing, not even itself, so it is checked with isnan below, and the default of 1
    // there tells a lost value from a stored NaN.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("PlayerName", "Zoë");
    store.SetString("empty", "");
    // The explicit length keeps the zero byte and the "b" after it, which a C string would cut
    // off.
    store.SetString("zero", std::string("a\0b", 3));
    store.SetInt("changed", 1);
    // Writing text to a key that held an int replaces the value and its type.
    store.SetString("changed", "now text");
    store.SetInt("gone", 5);
    store.DeleteKey("gone");
  }
  const PreferenceStore store = Reopen();
  EXPECT_EQ(store.GetInt("CAMERA_STYLE"), -7);
  EXPECT_EQ(store.GetInt("big"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetFloat("AUDIO_VOLUME_MASTER"), 0.1f);
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1)));
  EXPECT_EQ(store.GetString("PlayerName"), "Zoë");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_EQ(store.GetString("zero"), std::string("a\0b", 3));
  EXPECT_EQ(store.GetString("changed"), "now text");
  EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheStoreForGood) {
  {
    PreferenceStore store = Reopen();
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    // The emptied store must remain usable, and the deletion must not swallow writes that come
    // after it.
    store.SetInt("after", 2);
  }
  const PreferenceStore store = Reopen();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("after"), 2);
}

TEST(PreferenceStoreTypesTest, ReadingAsAnotherTypeAnswersTheDefault) {
  PreferenceStore store = PreferenceStore::OpenInMemory();
  store.SetInt("int", 3);
  store.SetFloat("float", 2.5f);
  store.SetString("text", "7");
  EXPECT_EQ(store.GetFloat("int", -1), -1);
  EXPECT_EQ(store.GetString("int", "none"), "none");
  EXPECT_EQ(store.GetInt("float", -1), -1);
  EXPECT_EQ(store.GetString("float", "none"), "none");
  // The text "7" is not parsed into a number.
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetFloat("text", -1), -1);
  EXPECT_EQ(store.GetInt("missing", 9), 9);
  EXPECT_EQ(store.GetString("missing", "none"), "none");
}

// A value the key already holds is not written again: the log of commits does not grow.
TEST_F(PreferenceStoreTest, RewritingTheSameValueDoesNotTouchTheFile) {
  PreferenceStore store = Reopen();
  // SQLite appends each commit to this write-ahead log, so its size shows whether a write reached
  // the disk.
  const auto log = folder.path() / "preferences.db-wal";
  store.SetInt("Scatter5", 1000);
  store.SetFloat("volume", -0.0f);
  const auto size = std::filesystem::file_size(log);
  for (int frame = 0; frame < 50; ++frame) {
    store.SetInt("Scatter5", 1000);
    store.SetFloat("volume", -0.0f);
  }
  EXPECT_EQ(std::filesystem::file_size(log), size);
  // 0.0f and -0.0f compare equal with ==, yet this has to count as a change, so the check for an
  // unchanged value must tell the two zeros apart.
  store.SetFloat("volume", 0.0f);
  EXPECT_GT(std::filesystem::file_size(log), size);
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeUsedIsAnErrorToCatch) {
  // A regular file stands where a parent folder is needed, so the folder below it cannot be
  // created.
  std::ofstream(folder.path() / "file") << "not a folder";
  try {
    PreferenceStore::Open(folder.path() / "file" / "data");
    ADD_FAILURE();
  } catch (const StorageError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Cannot create the data folder"));
  }
}

// Each damage is kept aside under its own name; the empty store in its place keeps what is
// written to it, and opens quietly after.
TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndAnEmptyStoreTakesItsPlace) {
  const auto file = folder.path() / "preferences.db";
  int round = 0;
  for (const Damage& damage : storage_test::Damages()) {
    SCOPED_TRACE(damage.label);
    const std::string aside = file.string() + ".damaged-" + std::to_string(++round);
    {
      PreferenceStore store = Reopen();
      // About 12000 bytes of values, enough to fill more than one database page of the usual size.
      for (int i = 0; i < 12; ++i) store.SetString("key" + std::to_string(i), std::string(1000, 'v'));
    }
    damage.apply(file);
    const std::string damaged = ReadBytes(file);

    Warnings warnings;
    {
      PreferenceStore store = PreferenceStore::Open(folder.path(), warnings.Sink());
      EXPECT_FALSE(store.HasKey("key1"));
      // The round number differs each time, so the last check cannot be met by a value from an
      // earlier round.
      store.SetInt("after", round);
    }
    storage_test::ExpectMovedAside(warnings, file, aside, damage, damaged);
    EXPECT_EQ(Reopen().GetInt("after"), round);
  }
}

// The child writes keys in order and reports each one as soon as its write returned; it is
// killed while still writing. Every key it reported must be in the file, which must be whole.
TEST_F(PreferenceStoreTest, AProcessKilledMidWriteLosesNothingItSaved) {
  constexpr int kAcknowledgedBeforeKill = 200;
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child never returns into the test framework: it loops until it is killed or leaves through
  // _exit, which skips the cleanup inherited from the parent.
  if (child == 0) {
    close(pipeEnds[0]);
    try {
      PreferenceStore store = Reopen();
      for (int i = 0;; ++i) {
        store.SetInt("key" + std::to_string(i), i * 3);
        // Length and letter follow from the index, so the parent can rebuild them: for 27 the text
        // is 127 times "b", and the int is 81.
        store.SetString("text" + std::to_string(i), std::string(100 + i % 50, 'a' + i % 26));
        // Sent after both values were stored, so a reported index vouches for the pair. A write
        // this small goes into a pipe whole, and the parent does not see half an index.
        if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(3);
      }
    } catch (...) {
      _exit(2);
    }
  }
  // The parent must give up its own write end, or the reads after the kill would wait forever
  // instead of meeting the end of the pipe.
  close(pipeEnds[1]);
  std::vector<int> acknowledged;
  int index = 0;
  // Also ends when the child stops early and the pipe closes; the count check further down then
  // fails.
  while (acknowledged.size() < kAcknowledgedBeforeKill && read(pipeEnds[0], &index, sizeof index) == sizeof index) {
    acknowledged.push_back(index);
  }
  kill(child, SIGKILL);
  // Reports already in the pipe were acknowledged before the kill as well.
  while (read(pipeEnds[0], &index, sizeof index) == sizeof index) acknowledged.push_back(index);
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Proves that the child was still writing when the signal came and had not left with code 2 or
  // 3.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
  ASSERT_GE(acknowledged.size(), static_cast<std::size_t>(kAcknowledgedBeforeKill));

  const PreferenceStore store = Reopen();
  // Keys written but not yet reported may or may not be there, so just the reported ones are
  // checked.
  for (const int i : acknowledged) {
    ASSERT_EQ(store.GetInt("key" + std::to_string(i), -1), i * 3) << i;
    ASSERT_EQ(store.GetString("text" + std::to_string(i)), std::string(100 + i % 50, 'a' + i % 26)) << i;
  }

  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path() / "preferences.db").c_str(), &database), SQLITE_OK);
  std::string verdict;
  // The check answers one row "ok" for a sound file and otherwise a row for each problem. The rows
  // are joined, so any problem, or a failed query with no rows, makes the comparison fail.
  sqlite3_exec(
      database, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0];
        // Zero lets SQLite go on to the next row.
        return 0;
      },
      &verdict, nullptr);
  sqlite3_close(database);
  EXPECT_EQ(verdict, "ok");
}

}  // namespace
