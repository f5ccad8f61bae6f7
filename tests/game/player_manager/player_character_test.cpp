/*
 * Checks where a player character's data comes from and what loading and saving do to it. New data
 * is copied from the template if there is one and built from defaults otherwise, under a fixed
 * name in both cases. Loading raises an event, and the save calls leave the character holding the
 * same data object.
 */
#include "game/player/player_character.h"

#include <gtest/gtest.h>

#include <memory>

#include "action/actor_character_data.h"
#include "engine/core/instantiate.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

class PlayerCharacterTest : public test_support::EngineTest {};

TEST_F(PlayerCharacterTest, ANewCharacterIsANamedCopyOfTheTemplate) {
  auto& character = engine::CreateObject("Hero").AddComponent<PlayerCharacter>();
  character.newPlayerTemplate = std::make_shared<KORVEX::Actors::ActorCharacterData>();
  character.newPlayerTemplate->name = "HeroTemplate";
  character.newPlayerTemplate->maxHealth = 150.0f;

  character.CreateNewCharacterData();
  ASSERT_TRUE(character.data);
  EXPECT_EQ(character.data->name, "PlayerCharacterData");
  EXPECT_EQ(character.data->maxHealth, 150.0f);
  // Changing the copy to 10 must leave the template at 150, which shows that the two share no
  // storage.
  character.data->maxHealth = 10.0f;
  EXPECT_EQ(character.newPlayerTemplate->maxHealth, 150.0f);
  EXPECT_EQ(character.newPlayerTemplate->name, "HeroTemplate");

  // Without a template the character starts from the defaults.
  character.newPlayerTemplate.reset();
  character.CreateNewCharacterData();
  ASSERT_TRUE(character.data);
  EXPECT_EQ(character.data->name, "PlayerCharacterData");
}

TEST_F(PlayerCharacterTest, LoadingTellsTheListenersAndTheSavesChangeNothing) {
  auto& character = engine::CreateObject("Hero").AddComponent<PlayerCharacter>();
  character.CreateNewCharacterData();
  // Keeps the handle from before the calls, so the last check compares which object is held, not
  // its field values.
  const auto data = character.data;
  int loaded = 0;
  character.eventPlayerCharacterDataLoaded.Add([&] { ++loaded; });

  character.LoadCharacterData();
  character.SaveCharacterData();
  character.SavePlayer();

  // One notification from three calls: loading raises the event once and neither save raises it.
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(character.data, data);
}

}  // namespace
}  // namespace game_test
