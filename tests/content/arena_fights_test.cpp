// The arena's fights, stepped frame by frame once the round has begun: the player's gun and
// targeting against the fighters, the loot and its buff meters, the turret, the barrels, and the
// round's score reaching the backend's leaderboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "action/actor_character_data.h"
#include "action/ai_turret.h"
#include "action/buff_display.h"
#include "action/damage_receiver.h"
#include "action/explodable.h"
#include "action/game_over_screen.h"
#include "action/pickup_item.h"
#include "action/player_buff_meter.h"
#include "action/quarn_actor.h"
#include "action/weapon_shooter.h"
#include "backend/drennic_manager.h"
#include "backend/records/profile.h"
#include "backend/social/drennic_platform.h"
#include "backend/social/score.h"
#include "engine/core/find.h"
#include "engine/physics/physics.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/managers/ui_manager.h"
#include "tests/content/action_arena_fixture.h"
#include "tests/support/score_posts.h"

namespace content_test {
namespace {

using KORVEX::Actors::QuarnActor;
using SolvaneGames::Events::GameEvents;

// Each fighter comes from its pool within the round's first seconds.
std::vector<engine::Ref<QuarnActor>> Fighters() {
  std::vector<engine::Ref<QuarnActor>> fighters;
  for (const engine::Ref<QuarnActor>& actor : engine::FindObjectsOfType<QuarnActor>()) {
    if (!actor->isPlayerCharacter()) fighters.push_back(actor);
  }
  return fighters;
}

TEST_F(ActionArenaTest, FiringAtTheTargetedFighterKillsItAndPaysItsReward) {
  GuestInTheArena();
  const engine::Ref<QuarnActor> player = QuarnActor::FindPlayerActor();
  // Only the gun may land the player's blows here.
  player->transform().Find("Strike")->sceneObject().SetActive(false);
  const engine::Ref<WeaponShooter> gun = player->GetComponentInChildren<WeaponShooter>();
  const engine::Ref<SolvaneGames::AutoTarget> targeting = Targeting();
  engine::Ref<QuarnActor> victim;
  ActorEvents::actorKilled.Add([&](engine::Ref<QuarnActor> dead, engine::Ref<QuarnActor> killer) {
    if (!victim && killer == player) victim = dead;
  });
  int chanceGames = 0;
  GameEvents::Chance::triggerChanceGame.Add([&] { ++chanceGames; });
  const int attacksBefore = Profile().playerAttacks;
  const int killsBefore = Profile().enemyKills;
  const int earningsBefore = Profile().actionEarnings;
  const int creditsBefore = Profile().credits;
  const float scoreBefore = Profile().score;

  ASSERT_TRUE(StepFramesUntil(180, [&] { return static_cast<bool>(targeting->nearestTarget); }))
      << "no fighter came under the reticle";
  // A press of the reticle's colour each time the gun is ready again.
  for (int shot = 0; shot < 40 && !victim && !player->isDead(); ++shot) {
    PressFire(targeting->currentColorIndex);
    StepFramesUntil(30, [&] { return gun->readyToFire; });
  }
  ASSERT_TRUE(victim) << "the gun killed no fighter";
  runtime.Step();
  const SolvaneGames::PlayerInfo& after = Profile();
  EXPECT_GE(after.playerAttacks, attacksBefore + 1) << "a locking press counts a shot";
  EXPECT_GE(after.enemyKills, killsBefore + 1);
  EXPECT_GE(after.actionEarnings, earningsBefore + 1);
  EXPECT_GE(after.credits, creditsBefore + (after.actionEarnings - earningsBefore))
      << "the earnings are paid as credits";
  EXPECT_GE(after.score, scoreBefore + 100.0f);
  EXPECT_GE(chanceGames, 2) << "each kill asks for two chance spins";
  EXPECT_TRUE(std::find(targeting->targetPool.begin(), targeting->targetPool.end(), victim) ==
              targeting->targetPool.end())
      << "the dead fighter is no longer locked";
}

TEST_F(ActionArenaTest, ThePlayerCollectsTheCratesLootWhoseBuffsShowTheirMetersUntilTheyRunOut) {
  GuestInTheArena();
  // The fighters must not end the round before the buffs have run their course.
  const std::shared_ptr<KORVEX::Actors::ActorCharacterData> character = QuarnActor::FindPlayerActor()->character;
  character->maxHealth = character->health = 100000.0f;
  const engine::Ref<BuffDisplay> display = engine::FindObjectOfType<BuffDisplay>();
  const auto bothShown = [&] { return display->HasBuff(BuffTypes::HEALTH) && display->HasBuff(BuffTypes::SHIELD); };
  ASSERT_TRUE(StepFramesUntil(10 * 60, bothShown)) << "the pick-ups at the player's feet were not collected";
  EXPECT_EQ(engine::FindObjectsOfType<PickupItem>(true).size(), 2u) << "the crate threw its two pick-ups";
  std::vector<std::string> buffs;
  for (const engine::Ref<PlayerBuffMeter>& meter : display->buffGrid->GetComponentsInChildren<PlayerBuffMeter>()) {
    buffs.push_back(meter->buffData()->name);
    EXPECT_GT(meter->timeRemaining(), 0.0f);
  }
  std::sort(buffs.begin(), buffs.end());
  EXPECT_EQ(buffs, (std::vector<std::string>{"Regeneration", "Shielding"}));
  for (const engine::Ref<PickupItem>& pickup : engine::FindObjectsOfType<PickupItem>(true)) {
    EXPECT_TRUE(pickup->isPickedUp() || !pickup->sceneObject().activeInHierarchy()) << pickup->powerupName;
  }
  // Ten seconds of buff, and its meter goes back to the pool.
  ASSERT_TRUE(StepFramesUntil(12 * 60, [&] { return !display->HasBuff(BuffTypes::HEALTH); }));
  EXPECT_FALSE(display->HasBuff(BuffTypes::SHIELD));
  EXPECT_TRUE(display->buffGrid->GetComponentsInChildren<PlayerBuffMeter>().empty());
}

TEST_F(ActionArenaTest, TheTurretTurnsToThePlayerAndItsShotsWearThePlayerDown) {
  GuestInTheArena();
  const engine::Ref<SolvaneGames::DamageReceiver> health = engine::FindObjectOfType<SolvaneGames::DamageReceiver>();
  ASSERT_EQ(&health->sceneObject(), engine::FindWithTag("Player").get());
  const int full = health->maxHealth;
  ASSERT_TRUE(StepFramesUntil(10 * 60, [&] { return health->health < full; })) << "no turret shot struck";
  EXPECT_FALSE(health->isDead());
  const engine::Ref<AITurret> turret = engine::FindObjectOfType<AITurret>();
  const engine::Vector3 toPlayer = glm::normalize(health->transform().position() - turret->transform().position());
  EXPECT_GT(glm::dot(turret->transform().forward(), toPlayer), 0.95f) << "it faces the player";
}

TEST_F(ActionArenaTest, ABarrelsBlastHurtsTheFighterBesideItAndSetsOffTheOtherBarrel) {
  GuestInTheArena();
  ASSERT_TRUE(StepFramesUntil(120, [] { return !Fighters().empty() && Fighters().front()->character; }));
  const engine::Ref<QuarnActor> fighter = Fighters().front();
  const float fullHealth = fighter->character->health;
  const engine::Ref<Explodable> near = engine::Find("BarrelNear")->GetComponent<Explodable>();
  const engine::Ref<Explodable> far = engine::Find("BarrelFar")->GetComponent<Explodable>();
  fighter->transform().SetPosition(near->transform().position() + engine::Vector3(0.0f, 0.0f, -1.0f));
  engine::Physics::SyncTransforms();
  // What an area hit of the player's gun hands a barrel.
  near->TakeDamage(near->durability);
  EXPECT_TRUE(near->hasExploded());
  EXPECT_TRUE(fighter->isDead() || fighter->character->health < fullHealth) << "the fighter beside it was hit";
  ASSERT_TRUE(StepFramesUntil(60, [&] { return !near && !far; })) << "both barrels blew and went";
}

// Each of the player's lives ends at the fighters' claws: those that stood beside the respawned
// character strike it, and the last death ends the round.
TEST_F(ActionArenaTest, TheFightersKillThePlayerOnEachOfItsLives) {
  GuestInTheArena();
  const engine::Ref<QuarnActor> player = QuarnActor::FindPlayerActor();
  ASSERT_EQ(player->character->extraLives, 2);
  int deaths = 0;
  GameEvents::Player::playerKilled.Add([&] { ++deaths; });
  for (int life = 1; life <= 3; ++life) {
    SCOPED_TRACE(life);
    // Two minutes of game time at most for each life.
    ASSERT_TRUE(StepFramesUntil(7200, [&] { return deaths == life; })) << "health left: " << player->character->health;
    if (life < 3) {
      ASSERT_TRUE(StepFramesUntil(600, [&] { return !player->isDead(); })) << "no respawn";
    }
  }
  ASSERT_TRUE(StepFramesUntil(
      3600, [] { return SolvaneGames::Managers::UIManager::currentGameState.get() == GameState::PREGAME; }));
}

// The score post of a signed-in player, read back from the board the game shows.
class ArenaScoreTest : public ActionArenaTest {
 protected:
  // The board's entries of that user, loaded through the backend client.
  std::vector<std::int64_t> BoardScoresOf(const std::string& userName) {
    std::vector<std::int64_t> found;
    bool loaded = false;
    Drennic::DrennicManager::platform()->LoadScores(
        deployment.leaderboardId, [&](std::vector<std::shared_ptr<engine::IScore>> scores) {
          for (const auto& score : scores) {
            const auto entry = std::dynamic_pointer_cast<Drennic::Score>(score);
            if (entry && entry->user() && entry->user()->userName == userName) found.push_back(entry->value());
          }
          loaded = true;
        });
    EXPECT_TRUE(StepUntil([&] { return loaded; }));
    return found;
  }

  std::vector<std::map<std::string, std::string>> ScorePosts() { return test_support::ScorePosts(peers.server()); }
};

// The game over itself posts the score as it stands; the summary posts it again once its count is
// done, here grown by a late kill.
TEST_F(ArenaScoreTest, TheSummaryPostsTheRoundsScoreToTheBackendsLeaderboard) {
  CreateAccount("Arena", "arena-pass");
  ASSERT_TRUE(LoginScreen());
  LogIn("Arena", "arena-pass");
  IntoTheArena();
  GameEvents::Player::scoreIncrease.Raise(250);
  GameEvents::Gameplay::gameOver.Raise();
  runtime.Step();
  ASSERT_TRUE(SolvaneGames::GameOverScreen::instance());
  const int roundScore = static_cast<int>(Profile().score) + 50;
  GameEvents::Player::scoreIncrease.Raise(50);
  ASSERT_TRUE(StepFramesUntil(
      3600, [] { return SolvaneGames::Managers::UIManager::currentGameState.get() == GameState::PREGAME; }));
  const auto summaryPosted = [&] {
    for (auto& post : ScorePosts()) {
      if (post["Score"] == std::to_string(roundScore) && post["Username"] == "Arena") return true;
    }
    return false;
  };
  ASSERT_TRUE(StepUntil(summaryPosted)) << "the summary's post reached the backend";
  std::vector<std::int64_t> onBoard;
  ASSERT_TRUE(StepUntil([&] {
    onBoard = BoardScoresOf("Arena");
    return std::find(onBoard.begin(), onBoard.end(), roundScore) != onBoard.end();
  })) << "on the board: "
      << testing::PrintToString(onBoard);
  EXPECT_EQ(Profile().score, 0.0f) << "the round's counters start again";
}

}  // namespace
}  // namespace content_test
