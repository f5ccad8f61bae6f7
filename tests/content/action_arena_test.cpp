// The game scene as the action arena: the player's character found every way the action code
// looks for it, the fighters of both factions from their pools, the loot, and the round summary
// the UI manager puts up at game over.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "action/actor_character_data.h"
#include "action/actors/character_stat_meter.h"
#include "action/buff_display.h"
#include "action/game_over_screen.h"
#include "action/pickup_item.h"
#include "action/quarn_actor.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "game/events/game_events.h"
#include "game/managers/game_manager.h"
#include "game/managers/ui_manager.h"
#include "game/player/player_markers.h"
#include "game/player_controller.h"
#include "tests/content/login_road_fixture.h"

namespace content_test {
namespace {

using KORVEX::Actors::QuarnActor;

class ActionArenaTest : public LoginRoadTest {
 protected:
  void GuestInTheArena() {
    const engine::Ref<UserManager> login = LoginScreen();
    ASSERT_TRUE(login);
    Press(login->loginPanel, "GuestButton");
    ASSERT_TRUE(Reaches(content::kMainMenuScene));
    engine::SceneManager::LoadScene(content::kGameScene);
    ASSERT_TRUE(Reaches(content::kGameScene));
    runtime.StepFrames(3);
  }
};

TEST_F(ActionArenaTest, EveryLookupFindsThePlayersCharacter) {
  GuestInTheArena();
  const engine::Ref<engine::SceneObject> tagged = engine::FindWithTag("Player");
  ASSERT_TRUE(tagged);
  const engine::Ref<QuarnActor> actor = tagged->GetComponent<QuarnActor>();
  ASSERT_TRUE(actor);
  EXPECT_TRUE(actor->isPlayerCharacter());
  EXPECT_EQ(QuarnActor::FindPlayerActor(), actor);
  EXPECT_EQ(&engine::FindObjectOfType<::Player>()->sceneObject(), tagged.get());
  EXPECT_EQ(&engine::FindObjectOfType<PlayerController>()->sceneObject(), tagged.get());
  const engine::Ref<engine::SceneObject> hitBox = engine::FindWithTag("LocalPlayer");
  ASSERT_TRUE(hitBox);
  EXPECT_EQ(QuarnActor::FindActorForTransform(hitBox->transform()), actor);
  EXPECT_EQ(Player()->actor, actor) << "the player's actor registered with the player manager";

  const engine::Ref<KORVEX::Actors::CharacterStatMeter> health =
      engine::Find("PlayerHud/HealthMeter")->GetComponent<KORVEX::Actors::CharacterStatMeter>();
  EXPECT_EQ(health->actor, actor) << "the HUD meter binds through the player controller";
  EXPECT_EQ(health->richTextField->text, "100% (100/100)");
}

TEST_F(ActionArenaTest, TheArenaOpensWithBothFactionsAndLootFromThePools) {
  GuestInTheArena();
  runtime.StepFrames(90);
  std::set<std::string> fighters;
  int computerActors = 0;
  for (const engine::Ref<QuarnActor>& actor : engine::FindObjectsOfType<QuarnActor>()) {
    if (actor->isPlayerCharacter()) continue;
    ++computerActors;
    fighters.insert(actor->character->name);
    EXPECT_EQ(actor->readinessState, QuarnActor::ReadinessStates::Aggro) << "each fighter has picked an enemy";
    EXPECT_TRUE(actor->GetComponentInChildren<KORVEX::Actors::CharacterStatMeter>());
  }
  EXPECT_EQ(computerActors, 4);
  EXPECT_EQ(fighters, (std::set<std::string>{"Brute", "Raider"}));
  EXPECT_EQ(engine::FindObjectsOfType<PickupItem>().size(), 2u);
  EXPECT_TRUE(engine::FindObjectOfType<BuffDisplay>());
}

TEST_F(ActionArenaTest, GameOverPutsUpTheSummaryWhichEndsTheRoundAndGoesBackToTheMenu) {
  GuestInTheArena();
  SolvaneGames::Events::GameEvents::Gameplay::gameOver.Raise();
  runtime.Step();
  ASSERT_TRUE(SolvaneGames::GameOverScreen::instance());
  ASSERT_TRUE(
      StepUntil([] { return SolvaneGames::Managers::UIManager::currentGameState.get() == GameState::PREGAME; }));
  EXPECT_TRUE(Reaches(content::kMainMenuScene));
}

// Nothing scripted: the fighters find the player, strike until the character dies, and the round
// summary that follows takes the game back to the lobby.
TEST_F(ActionArenaTest, TheFightersKillThePlayerWhichEndsTheRound) {
  GuestInTheArena();
  const engine::Ref<QuarnActor> player = QuarnActor::FindPlayerActor();
  ASSERT_TRUE(player);
  // Two minutes of game time at most.
  for (int frame = 0; frame < 7200 && !player->isDead(); ++frame) runtime.Step();
  ASSERT_TRUE(player->isDead()) << "health left: " << player->character->health;
  // The summary follows on game time, so the wait counts frames rather than the wall clock.
  const auto stepFramesUntil = [&](const std::function<bool()>& done) {
    for (int frame = 0; frame < 3600 && !done(); ++frame) runtime.Step();
    return done();
  };
  ASSERT_TRUE(stepFramesUntil([] { return static_cast<bool>(SolvaneGames::GameOverScreen::instance()); }));
  ASSERT_TRUE(
      stepFramesUntil([] { return SolvaneGames::Managers::UIManager::currentGameState.get() == GameState::PREGAME; }));
}

}  // namespace
}  // namespace content_test
