/*
 * Checks an identifier of 32 lowercase hexadecimal digits that is created at the first load, read
 * back unchanged later, and replaced when the stored text has another form. Temporary folders
 * stand for devices, so a second folder must give a different identifier.
 */
#include "engine/services/persistent_identifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/math/random_identifier.h"
#include "engine/math/session_seed.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using ::testing::MatchesRegex;

TEST(PersistentIdentifier, IsMadeOnceAndKept) {
  test_support::TempFolder folder;
  const auto file = folder.path() / "nested" / "device_id";
  const std::string first = LoadOrCreateIdentifier(file);
  EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(LoadOrCreateIdentifier(file), first);

  test_support::TempFolder otherDevice;
  EXPECT_NE(LoadOrCreateIdentifier(otherDevice.path() / "device_id"), first);
}

TEST(PersistentIdentifier, ReplacesADamagedFile) {
  test_support::TempFolder folder;
  const auto file = folder.path() / "device_id";
  // The third text fails for its upper-case digits alone, and the fourth for one newline after 32
  // good digits, so the stored form must match exactly.
  for (const char* damaged : {"", "short", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdef\n"}) {
    std::ofstream(file, std::ios::trunc) << damaged;
    const std::string replaced = LoadOrCreateIdentifier(file);
    EXPECT_THAT(replaced, MatchesRegex("[0-9a-f]{32}")) << damaged;
    EXPECT_EQ(LoadOrCreateIdentifier(file), replaced) << damaged;
  }
}

TEST(PersistentIdentifier, ASeededSessionMakesTheSameOne) {
  test_support::TempFolder folder;
  SessionSeed::Set(17);
  const std::string made = LoadOrCreateIdentifier(folder.path() / "device_id");
  // Seeding again restarts the sequence, so the next identifier drawn equals the one the load
  // made.
  SessionSeed::Set(17);
  EXPECT_EQ(made, RandomIdentifier::New().ToDigits());
  SessionSeed::Clear();
}

}  // namespace
}  // namespace engine
