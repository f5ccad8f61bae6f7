/*
 * Checks that writing a file replaces its whole text or fails with false, and that neither outcome
 * leaves a temporary file beside it. Names lists a folder so the tests can see leftovers.
 */
#include "engine/storage/atomic_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

using engine::ReadWholeFile;
using engine::WriteFileAtomically;

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder)) names.push_back(item.path().filename());
  return names;
}

TEST(AtomicFileTest, WritesReplaceTheTextAndLeaveOnlyTheFile) {
  const test_support::TempFolder folder;
  // The folder "sub" does not exist yet, so the first write has to create it.
  const auto file = folder.path() / "sub" / "cache.json";
  ASSERT_TRUE(WriteFileAtomically(file, "first"));
  ASSERT_TRUE(WriteFileAtomically(file, "second"));
  EXPECT_EQ(ReadWholeFile(file), "second");
  EXPECT_THAT(Names(file.parent_path()), ::testing::ElementsAre("cache.json"));
  EXPECT_FALSE(WriteFileAtomically({}, "never"));
}

// Each write has a temporary file of its own: what an earlier one left behind neither stops it
// nor is taken for its own.
TEST(AtomicFileTest, ALeftoverTemporaryFileDoesNotStopAWrite) {
  const test_support::TempFolder folder;
  const auto file = folder.path() / "identifier";
  // A folder under this name could not be opened as a file, so a write relying on that fixed name
  // would fail.
  std::filesystem::create_directory(file.string() + ".partial");
  ASSERT_TRUE(WriteFileAtomically(file, "text"));
  EXPECT_EQ(ReadWholeFile(file), "text");
}

TEST(AtomicFileTest, AFailedWriteLeavesNoTemporaryFile) {
  const test_support::TempFolder folder;
  const auto file = folder.path() / "taken";
  // A file cannot be renamed onto a folder, which makes the write fail.
  std::filesystem::create_directories(file / "by a folder");
  EXPECT_FALSE(WriteFileAtomically(file, "text"));
  EXPECT_THAT(Names(folder.path()), ::testing::ElementsAre("taken"));
}

}  // namespace
