/*
 * Checks the character record by itself: plain ActorCharacterData values are built, changed
 * through their own methods and read back, with no runtime and no actor involved. The tests cover
 * the JSON field order, copying under a new name, the limits of the three pools, the unlimited
 * life counter, and what a reset or a save leaves behind.
 */
#include "action/actor_character_data.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using KORVEX::Actors::ActorCharacterData;

TEST(ActorCharacterDataTest, RecordListsThePublicFieldsInDeclarationOrder) {
  ActorCharacterData data;
  data.level = 2;
  data.premiumCurrency = 7;
  // One entry is enough to make the array show the first field of its own record, which the order
  // below looks for.
  data.levelUps.push_back({});
  data.hasSeenHowToPlay = true;
  const std::string json = engine::ToJson(data);
  const char* order[] = {"\"avatarImage\"",
                         "\"strength\"",
                         "\"maxAgility\"",
                         "\"level\":2",
                         "\"extraLives\"",
                         "\"health\"",
                         "\"encumbrance\"",
                         "\"premiumCurrency\":7",
                         "\"serializedInventory\"",
                         "\"levelUps\":[{\"maxHealth\"",
                         "\"additionalLives\"",
                         "\"hasSeenHowToPlay\":true",
                         "\"actor\":{\"instanceID\":0}"};
  // Each search starts where the last member was found, so a field written too early is missed and
  // fails the test. The quotes in the names matter: "health" with its quotes can't match inside
  // "maxHealth".
  std::size_t from = 0;
  for (const char* member : order) {
    const std::size_t at = json.find(member, from);
    ASSERT_NE(at, std::string::npos) << member << " in " << json;
    from = at;
  }
}

TEST(ActorCharacterDataTest, NamedCopyIsAnIndependentAsset) {
  ActorCharacterData definition;
  definition.name = "Template";
  definition.health = 50;
  auto copy = definition.NamedCopy("PlayerCharacterData");
  // Changing the copy must leave the source at 50, which would fail if both shared their values.
  copy->health = 10;
  EXPECT_EQ(copy->name, "PlayerCharacterData");
  EXPECT_EQ(definition.health, 50);
}

}  // namespace

namespace {

struct ApplyCase {
  const char* pool;
  float start;
  float amount;
  float expected;
};

// Health, energy and mana each stay between 0 and their own maximum of 100.
TEST(ActorCharacterDataTest, ApplyingKeepsEachPoolBetweenZeroAndItsMaximum) {
  // For example, 80 + 50 = 130 is cut to 100, 80 - 90 = -10 is raised to 0, and 5 + 10 = 15 lies
  // within the limits and stays.
  const ApplyCase cases[] = {
      {"health", 80, 50, 100}, {"health", 80, -90, 0}, {"health", 5, 10, 15}, {"energy", 80, 50, 100},
      {"energy", 10, -20, 0},  {"mana", 99, 5, 100},   {"mana", 20, -25, 0},  {"mana", 30, 10, 40},
  };
  for (const auto& [pool, start, amount, expected] : cases) {
    SCOPED_TRACE(std::string(pool) + " " + std::to_string(start) + " + " + std::to_string(amount));
    ActorCharacterData data;
    data.maxHealth = data.maxEnergy = data.maxMana = 100;
    data.health = data.energy = data.mana = start;
    if (std::string_view(pool) == "health") {
      EXPECT_EQ(data.ApplyHealth(amount), expected);
      EXPECT_EQ(data.health, expected);
    } else if (std::string_view(pool) == "energy") {
      data.ApplyEnergy(amount);
      EXPECT_EQ(data.energy, expected);
    } else {
      data.ApplyMana(amount);
      EXPECT_EQ(data.mana, expected);
    }
  }
}

TEST(ActorCharacterDataTest, TakingManaStopsAtZeroAndLivesAreNotClamped) {
  ActorCharacterData data;
  data.mana = 3;
  data.TakeMana(5);
  EXPECT_EQ(data.mana, 0);
  // Lives have no lower limit: 2 - 4 = -2, and one more gives -1.
  data.SubtractExtraLife(4);
  EXPECT_EQ(data.extraLives, -2) << "from the default of 2";
  data.AddExtraLives(1);
  EXPECT_EQ(data.extraLives, -1);
}

TEST(ActorCharacterDataTest, ResetRefillsAndAlwaysGivesTwoExtraLives) {
  ActorCharacterData data;
  EXPECT_EQ(data.experience, -1) << "a definition left at its defaults is worth -1 points";
  data.extraLives = 5;
  data.maxHealth = 90;
  data.maxEnergy = 40;
  data.maxMana = 30;
  data.score = 12;
  // Each pool is refilled to its own maximum, hence three different ones; the 5 lives drop to 2
  // rather than being kept.
  data.ResetCharacterStats();
  EXPECT_EQ(data.extraLives, 2);
  EXPECT_EQ(data.health, 90);
  EXPECT_EQ(data.energy, 40);
  EXPECT_EQ(data.mana, 30);
  EXPECT_EQ(data.score, 0);
  EXPECT_FALSE(data.saveLocalDataOnClose);
  data.SaveCharacterData();
  EXPECT_TRUE(data.saveLocalDataOnClose);
  EXPECT_EQ(engine::ToJson(data).find("saveLocalDataOnClose"), std::string::npos) << "not part of the record";
}

}  // namespace
