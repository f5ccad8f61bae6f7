/*
 * Checks the two text forms of random identifiers and where their randomness comes from. With a
 * session seed set, a fresh runtime draws the same sequence again; without one, the draws differ
 * from each other and from the seeded ones.
 */
#include "engine/math/random_identifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/session_seed.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::MatchesRegex;

class RandomIdentifierTest : public test_support::EngineTest {};

std::vector<std::string> DrawGrouped(int count) {
  std::vector<std::string> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(RandomIdentifier::New().ToGroupedText());
  return drawn;
}

TEST_F(RandomIdentifierTest, WritesGroupsOrPlainDigitsOfOneIdentifier) {
  const RandomIdentifier identifier = RandomIdentifier::New();
  const std::string grouped = identifier.ToGroupedText();
  EXPECT_THAT(grouped, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
  EXPECT_THAT(identifier.ToDigits(), MatchesRegex("[0-9a-f]{32}"));
  // Both forms must show the same digits in the same order, so removing the hyphens has to give
  // the plain form.
  std::string withoutHyphens = grouped;
  std::erase(withoutHyphens, '-');
  EXPECT_EQ(withoutHyphens, identifier.ToDigits());
}

TEST_F(RandomIdentifierTest, OneSessionSeedDrawsTheSameIdentifiersInAnotherRuntime) {
  SessionSeed::Set(51);
  const std::vector<std::string> first = DrawGrouped(3);
  // The restart comes before the second seeding, so the repeated sequence depends on the seed
  // alone and not on state left by the first draws.
  RestartRuntime();
  SessionSeed::Set(51);
  EXPECT_EQ(DrawGrouped(3), first);
  // A sequence that repeated one identifier would pass the comparison above, so two neighbours are
  // compared too.
  EXPECT_NE(first[0], first[1]);

  RestartRuntime();  // unseeded: the system's generator
  const std::vector<std::string> unseeded = DrawGrouped(2);
  EXPECT_NE(unseeded[0], unseeded[1]);
  EXPECT_NE(unseeded[0], first[0]);
}

}  // namespace
}  // namespace engine
