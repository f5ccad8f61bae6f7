// The game scene as the action arena: the player's character found every way the action code
// looks for it, the fighters of both factions from their pools, the loot, and the round summary
// the UI manager puts up at game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "action/actor_character_data.h"
#include "action/actors/character_stat_meter.h"
#include "action/ai_turret.h"
#include "action/buff_display.h"
#include "action/damage_info.h"
#include "action/game_over_screen.h"
#include "action/pickup_item.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/managers/game_manager.h"
#include "game/managers/ui_manager.h"
#include "game/player/player_markers.h"
#include "game/player_controller.h"
#include "tests/content/action_arena_fixture.h"

namespace content_test {
namespace {

using KORVEX::Actors::QuarnActor;

TEST_F(ActionArenaTest, EveryLookupFindsThePlayersCharacter) {
  GuestInTheArena();
  runtime.StepFrames(3);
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
  EXPECT_EQ(engine::FindObjectOfType<AITurret>()->targetTransform.get(), &tagged->transform())
      << "the turret aims at the object tagged \"Player\"";
  EXPECT_EQ(&Targeting()->sceneObject(), tagged.get()) << "the targeting sits on the character itself";
}

TEST_F(ActionArenaTest, TheArenaOpensWithBothFactionsFromThePools) {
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
  EXPECT_TRUE(engine::FindObjectOfType<BuffDisplay>());
}

// The fighters in play, each started with its character.
std::vector<engine::Ref<QuarnActor>> LiveFighters() {
  std::vector<engine::Ref<QuarnActor>> fighters;
  for (const engine::Ref<QuarnActor>& actor : engine::FindObjectsOfType<QuarnActor>()) {
    if (!actor->isPlayerCharacter() && actor->character && !actor->isDead()) fighters.push_back(actor);
  }
  return fighters;
}

// The spawn points keep the arena populated: every fighter killed, each point brings one back from
// the pool a few seconds later, whole and fighting, and the round still ends with the player's
// last life.
TEST_F(ActionArenaTest, KilledFightersComeBackFromThePoolsUntilThePlayersLastLifeEndsTheRound) {
  GuestInTheArena();
  const engine::Ref<QuarnActor> player = QuarnActor::FindPlayerActor();
  ASSERT_TRUE(StepFramesUntil(120, [] { return LiveFighters().size() == 4; }));
  const std::vector<engine::Ref<QuarnActor>> first = LiveFighters();
  for (const engine::Ref<QuarnActor>& fighter : first) {
    SolvaneGames::DamageInfo blow(100000, player, fighter->damageHandler, SolvaneGames::DamageType::Pierce, false);
    ActorEvents::damageDealt.Raise(blow);
    ASSERT_TRUE(fighter->isDead());
  }
  EXPECT_TRUE(LiveFighters().empty());
  std::set<const QuarnActor*> striking;
  ActorEvents::damageDealt.Add([&](SolvaneGames::DamageInfo& damage) {
    if (damage.targetHandler == player->damageHandler && damage.owner && !damage.owner->isPlayerCharacter()) {
      striking.insert(damage.owner.get());
    }
  });
  // The bodies lie three seconds; each point waits at most a second more.
  ASSERT_TRUE(StepFramesUntil(5 * 60, [] { return LiveFighters().size() == 4; })) << LiveFighters().size();
  for (const engine::Ref<QuarnActor>& fighter : LiveFighters()) {
    EXPECT_NE(std::find(first.begin(), first.end(), fighter), first.end()) << "the pools hand out the same fighters";
    EXPECT_EQ(fighter->character->health, fighter->character->maxHealth);
    EXPECT_TRUE(fighter->GetComponent<engine::BoxCollider>()->enabled()) << "its body is solid again";
  }
  const std::vector<engine::Ref<QuarnActor>> back = LiveFighters();
  ASSERT_TRUE(StepFramesUntil(30 * 60, [&] { return !striking.empty(); })) << "no fighter that came back struck";
  runtime.StepFrames(4 * 60);
  for (const engine::Ref<QuarnActor>& fighter : back) {
    EXPECT_TRUE(fighter->sceneObject().activeSelf() || fighter->isDead()) << "a living fighter stays out of its pool";
  }
  EXPECT_TRUE(StepFramesUntil(6 * 7200, [] {
    return SolvaneGames::Managers::UIManager::currentGameState.get() == GameState::PREGAME;
  })) << "the round never ended";
}

TEST_F(ActionArenaTest, GameOverPutsUpTheSummaryWhichEndsTheRoundAndGoesBackToTheMenu) {
  GuestInTheArena();
  SolvaneGames::Events::GameEvents::Gameplay::gameOver.Raise();
  runtime.Step();
  ASSERT_TRUE(SolvaneGames::GameOverScreen::instance());
  // The summary counts on its own clock, a frame's step at a time.
  ASSERT_TRUE(StepFramesUntil(
      3600, [] { return SolvaneGames::Managers::UIManager::currentGameState.get() == GameState::PREGAME; }));
  EXPECT_TRUE(Reaches(content::kMainMenuScene));
}

// Nothing scripted: the fighters find the player, strike until the character dies, and the round
// summary that follows takes the game back to the lobby.
TEST_F(ActionArenaTest, TheFightersKillThePlayerWhichEndsTheRound) {
  GuestInTheArena();
  const engine::Ref<QuarnActor> player = QuarnActor::FindPlayerActor();
  // On its last life, so the first death ends the round.
  player->character->extraLives = 0;
  // Two minutes of game time at most, counted from the round's start.
  ASSERT_TRUE(StepFramesUntil(7200, [&] { return player && player->isDead(); }))
      << "health left: " << (player ? player->character->health : 0.0f);
  // The summary follows on game time, so the wait counts frames rather than the wall clock.
  ASSERT_TRUE(StepFramesUntil(3600, [] { return static_cast<bool>(SolvaneGames::GameOverScreen::instance()); }));
  ASSERT_TRUE(StepFramesUntil(
      3600, [] { return SolvaneGames::Managers::UIManager::currentGameState.get() == GameState::PREGAME; }));
}

}  // namespace
}  // namespace content_test
