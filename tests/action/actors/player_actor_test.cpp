/*
 * Tests a player's death and return, and how character data and score reach actors. The lives
 * fixture writes the global game events into a timeline as short words, so a test can check both
 * which events came and in what order. Kill starts the sequence, and stepping the runtime carries
 * it through the remove time to either a respawn or the end of the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "tests/action/actors/actor_fixture.h"

namespace action_testing {
namespace {

using SolvaneGames::Events::GameEvents;
using Type = KORVEX::Actors::QuarnActor::ActorType;

class PlayerLivesTest : public ActorTest {
 protected:
  PlayerLivesTest() {
    // A quarter second is exact in binary, so summed frames hit the 2 s remove time precisely.
    runtime.SetFrameStep(0.25);
    GameEvents::Player::playerKilled.Add([this] { timeline.push_back("killed"); });
    GameEvents::Gameplay::gameOver.Add([this] { timeline.push_back("game over"); });
    ActorEvents::disablePlayerControl.Add([this] { timeline.push_back("control off"); });
    // The handler reads player(), so CreatePlayer must have run before a respawn is raised.
    GameEvents::Gameplay::localPlayerRespawn.Add(
        [this](int id) { timeline.push_back(id == player().instanceID ? "respawned" : "someone else respawned"); });
  }

  QuarnActor& CreatePlayer(int extraLives) {
    auto definition = Definition("Hero", 80);
    definition->maxEnergy = 20;
    definition->maxMana = 10;
    definition->extraLives = extraLives;
    player_ = &CreateActor("Hero", Type::PlayerCharacter, definition, [](engine::SceneObject& object, QuarnActor& hub) {
      AddSkeleton(object);
      hub.removeTime = 2.0f;
    });
    runtime.Step();
    return *player_;
  }
  QuarnActor& player() const { return *player_; }

  // Health is set to 0 by hand because the test raises the kill event directly instead of dealing
  // damage. The null argument means there is no killer.
  void Kill() {
    player().character->health = 0;
    ActorEvents::actorKilled.Raise(player_, nullptr);
  }

  std::vector<std::string> timeline;

 private:
  QuarnActor* player_ = nullptr;
};

TEST_F(PlayerLivesTest, WithTwoLivesTheRespawnComesAfterTheRemoveTimeThenRefillsOneFrameLater) {
  auto& hero = CreatePlayer(2);
  auto& skeleton = *hero.GetComponent<engine::Animator>();
  Kill();
  EXPECT_EQ(timeline, (std::vector<std::string>{"killed", "control off"}));
  EXPECT_EQ(hero.readinessState, QuarnActor::ReadinessStates::Dead);

  // Seven frames of 0.25 s, one short of the 2 s remove time. The life is still there, since it is
  // spent at the respawn and not at death.
  runtime.AdvanceSeconds(1.75);
  EXPECT_EQ(hero.character->extraLives, 2);
  runtime.Step();
  EXPECT_EQ(hero.character->extraLives, 1);
  EXPECT_TRUE(skeleton.GetBool("Respawn"));
  EXPECT_EQ(hero.character->health, 0) << "the refill waits one frame";
  runtime.Step();
  EXPECT_EQ(hero.character->health, 80);
  EXPECT_EQ(hero.character->energy, 20);
  EXPECT_EQ(hero.character->mana, 10);
  EXPECT_EQ(hero.readinessState, QuarnActor::ReadinessStates::Alert);
  EXPECT_EQ(hero.actionState, QuarnActor::ActionStates::Idle);
  EXPECT_EQ(timeline, (std::vector<std::string>{"killed", "control off", "respawned"}));

  // Spends the last life: the count goes from 1 to 0 and the hero still comes back. Three seconds
  // cover the remove time and the refill.
  Kill();
  runtime.AdvanceSeconds(3.0);
  EXPECT_EQ(hero.character->extraLives, 0);
  timeline.clear();
  // Now no life is left, so the game ends without control being switched off or a respawn.
  Kill();
  runtime.AdvanceSeconds(3.0);
  EXPECT_EQ(timeline, (std::vector<std::string>{"killed", "game over"})) << "no life left: no respawn";
}

TEST_F(PlayerLivesTest, NoLivesOrANegativeCountEndTheRoundAtOnce) {
  for (int lives : {0, -3}) {
    SCOPED_TRACE(lives);
    timeline.clear();
    auto& hero = CreatePlayer(lives);
    Kill();
    runtime.AdvanceSeconds(3.0);
    EXPECT_EQ(timeline, (std::vector<std::string>{"killed", "game over"}));
    // The count is not reduced below its start, and a negative one is not corrected to 0.
    EXPECT_EQ(hero.character->extraLives, lives);
    EXPECT_FALSE(hero.RespawnsAfterDeath());
  }
}

TEST_F(ActorTest, AStoredCharacterSuppliedWhileStartingSurvivesTheStart) {
  std::shared_ptr<ActorCharacterData> loaded;
  // Replaces the actor's character while it starts, as a loaded save would. The 55 differs from
  // the definition's 80, so a start that overwrote the loaded data would be noticed.
  ActorEvents::loadCharacterData.Add([&](engine::Ref<QuarnActor> actor) {
    loaded = actor->characterDefinition->NamedCopy("PlayerCharacterData");
    loaded->health = 55;
    loaded->actor = actor;
    actor->character = loaded;
  });
  std::vector<float> registeredHealth;
  ActorEvents::registerPlayer.Add(
      [&](engine::Ref<QuarnActor> actor) { registeredHealth.push_back(actor->character->health); });
  auto& hero = CreateActor("Hero", Type::PlayerCharacter, Definition("Hero", 80));
  runtime.Step();
  EXPECT_EQ(hero.character, loaded);
  EXPECT_EQ(hero.character->name, "PlayerCharacterData");
  // Registration already sees 55, so the load event has to come before registerPlayer.
  EXPECT_EQ(registeredHealth, std::vector<float>{55});
}

TEST_F(ActorTest, ScorePointsReachEveryActorsOwnCharacter) {
  auto& hero = CreateActor("Hero", Type::PlayerCharacter, Definition("Hero"));
  auto& npc = CreateActor("Brute", Type::NPC, Definition("Brute"));
  runtime.Step();
  // One event reaches player and NPC alike. Each ends at 5; if they shared one character, it would
  // have been raised twice.
  GameEvents::Player::scoreIncrease.Raise(5);
  EXPECT_EQ(hero.character->score, 5);
  EXPECT_EQ(npc.character->score, 5);
}

}  // namespace
}  // namespace action_testing
