#include "action/actor_character_data.h"

#include <gtest/gtest.h>

namespace {

using KORVEX::Actors::ActorCharacterData;

TEST(ActorCharacterDataTest, RecordListsThePublicFieldsInDeclarationOrder) {
  ActorCharacterData data;
  data.level = 2;
  data.premiumCurrency = 7;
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
  copy->health = 10;
  EXPECT_EQ(copy->name, "PlayerCharacterData");
  EXPECT_EQ(definition.health, 50);
}

}  // namespace
