/*
 * Tests how a player's character travels between the stored account record and the scene. On
 * loading, the actor gets a copy of its template with the stored fields laid over it, and the
 * result is announced on a channel. On saving, the player manager takes the character found in the
 * scene and stores it along with the profile. The account has to exist and be signed in before
 * either step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"
#include "engine/core/instantiate.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/player/player_character.h"
#include "tests/game/profile/profile_fixture.h"

namespace game_test {
namespace {

using KORVEX::Actors::ActorCharacterData;
using KORVEX::Actors::QuarnActor;
using SolvaneGames::Events::GameEvents;

class ProfileCharacterTest : public ProfileTest {
 protected:
  // Keeps the announced character, so a test can check that it is the very object the actor
  // received.
  ProfileCharacterTest() {
    GameEvents::Player::playerCharacterDataLoaded.Add(
        [this](std::shared_ptr<ActorCharacterData> character) { loaded = std::move(character); });
  }

  QuarnActor& CreatePlayerActor() {
    engine::SceneObject& object = engine::CreateObject("Player");
    // The object stays inactive, and the actor has only its template until a test asks for the
    // load.
    object.SetActive(false);
    auto& actor = object.AddComponent<QuarnActor>();
    actor.characterDefinition = std::make_shared<ActorCharacterData>();
    actor.characterDefinition->maxHealth = 100;
    actor.characterDefinition->level = 1;
    return actor;
  }

  std::shared_ptr<ActorCharacterData> loaded;
};

// The record names only two fields: level becomes 7 from the record, while maxHealth keeps the
// template's 100. The template must still read level 1, as it serves later copies.
TEST_F(ProfileCharacterTest, StoredFieldsOverwriteAFreshTemplateCopy) {
  CreateAccount("Ada", {{"qrelt_character", R"({"level":7,"hasSeenHowToPlay":true})"}});
  SignIn("Ada");
  QuarnActor& actor = CreatePlayerActor();

  ActorEvents::loadCharacterData.Raise(engine::Ref<QuarnActor>(actor));

  ASSERT_NE(actor.character, nullptr);
  EXPECT_NE(actor.character, actor.characterDefinition);
  EXPECT_EQ(actor.character->name, "PlayerCharacterData");
  EXPECT_EQ(actor.character->level, 7);
  EXPECT_TRUE(actor.character->hasSeenHowToPlay);
  EXPECT_EQ(actor.character->maxHealth, 100);
  EXPECT_EQ(actor.character->actor, engine::Ref<QuarnActor>(actor));
  EXPECT_EQ(actor.characterDefinition->level, 1);
  EXPECT_EQ(loaded, actor.character);
}

TEST_F(ProfileCharacterTest, UnreadableOrMissingCharacterLeavesTheTemplateCopy) {
  // Nothing stored, text that is not JSON, and valid JSON with a value of the wrong type.
  for (const char* stored : {"", "{not json", R"({"level":"high"})"}) {
    SCOPED_TRACE(stored);
    // The accounts share one backend, so each case needs its own name; the text lengths give Ada0,
    // Ada9 and Ada16.
    const std::string name = std::string("Ada") + std::to_string(std::string(stored).size());
    CreateAccount(name, *stored ? Drennic::JsonTable{{"qrelt_character", stored}} : Drennic::JsonTable{});
    SignIn(name);
    QuarnActor& actor = CreatePlayerActor();

    profile->LoadCharacterData(engine::Ref<QuarnActor>(actor));

    ASSERT_NE(actor.character, nullptr);
    EXPECT_EQ(actor.character->level, 1);
    EXPECT_EQ(actor.character->maxHealth, 100);
  }
}

TEST_F(ProfileCharacterTest, PlayerManagerSavesTheScenesCharacterWithTheProfile) {
  CreateAccount("Ada", {{"Coins", 40}});
  SignIn("Ada");
  // The manager is not told about this character; it has to find it in the scene when saving.
  auto& character = engine::CreateObject("Character").AddComponent<PlayerCharacter>();
  character.data = std::make_shared<ActorCharacterData>();
  character.data->level = 3;
  character.data->premiumCurrency = 40;

  GameEvents::Player::savePlayerCharacter.Raise();
  AwaitSave();

  const nlohmann::json stored = StoredRecord("Ada");
  ASSERT_TRUE(stored.contains("qrelt_character"));
  // The character is stored as JSON text inside a string field, hence the second parse.
  const nlohmann::json characterRecord = nlohmann::json::parse(stored["qrelt_character"].get<std::string>());
  EXPECT_EQ(characterRecord["level"], 3);
  EXPECT_EQ(characterRecord["premiumCurrency"], 40);
  // No actor was set on this character, and the empty reference is written as instance 0.
  EXPECT_EQ(characterRecord["actor"], nlohmann::json::parse(R"({"instanceID":0})"));
  EXPECT_EQ(stored["Coins"], 40);
}

// The changed balance of 41 shows that the save really ran, and the character field must be absent
// rather than empty.
TEST_F(ProfileCharacterTest, WithoutACharacterTheProfileIsStillSaved) {
  CreateAccount("Ada", {{"Coins", 40}});
  SignIn("Ada");
  profile->credits = 41;

  playerManager->SavePlayerCharacter();
  AwaitSave();

  EXPECT_FALSE(StoredRecord("Ada").contains("qrelt_character"));
  EXPECT_EQ(StoredRecord("Ada")["Coins"], 41);
}

}  // namespace
}  // namespace game_test
