/*
 * Checks when reward components pay and what they raise. The fixture listens to the reward events
 * and appends each one, with its amount if it has one, to a single list, so order and repeats can
 * be compared. Payment comes by one of two ways: the actorKilled event for the actor on the same
 * object or, with applyOnDestroy set, the destruction of that object. The first test runs each
 * component type through both ways from a table; the others cover kills that must pay nothing and
 * an object with several rewards.
 */
#include "action/kill_rewards.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action/quarn_actor.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace {

using KORVEX::Actors::QuarnActor;
using SolvaneGames::Events::GameEvents;

class KillRewardsTest : public test_support::EngineTest {
 public:
  KillRewardsTest() {
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    managers.AddComponent<SolvaneGames::PlayerInfo>();
    GameEvents::Player::playerCreditsIncrease.Add([this](int n) { paid.push_back("credits " + std::to_string(n)); });
    GameEvents::Gameplay::increaseActionEarnings.Add(
        [this](int n) { paid.push_back("earnings " + std::to_string(n)); });
    GameEvents::Gameplay::increaseEnemyKills.Add([this] { paid.push_back("kill"); });
    GameEvents::Player::playerAttack.Add([this] { paid.push_back("attack"); });
    GameEvents::Player::scoreIncrease.Add([this](int n) { paid.push_back("score " + std::to_string(n)); });
    GameEvents::Chance::triggerChanceGame.Add([this] { paid.push_back("chance"); });
  }

  // An actor's object carrying one member, filled while inactive.
  template <class Member>
  QuarnActor& CreateActorWith(bool applyOnDestroy) {
    engine::SceneObject& object = engine::CreateObject("Brute");
    object.SetActive(false);
    auto& actor = object.AddComponent<QuarnActor>();
    // The flag is set before the object is activated, so the member starts up already knowing
    // which way it pays.
    object.AddComponent<Member>().applyOnDestroy = applyOnDestroy;
    object.SetActive(true);
    return actor;
  }

  // The currency draw is 1 or 2: written as "n".
  std::vector<std::string> PaidWithDraws() const {
    std::vector<std::string> shown;
    for (const std::string& entry : paid) {
      // Only the amounts 1 and 2 are folded into "n". A draw outside that range keeps its number
      // and fails the comparison, and other entries such as "score 100" pass through unchanged.
      shown.push_back(entry == "credits 1" || entry == "credits 2"     ? "credits n"
                      : entry == "earnings 1" || entry == "earnings 2" ? "earnings n"
                                                                       : entry);
    }
    return shown;
  }

  std::vector<std::string> paid;
};

// One row of the table. `payment` is what a single payout raises, in order; with `paysByKill`
// false the member must stay silent on a kill but still pay it on destruction.
struct MemberCase {
  const char* name;
  std::function<QuarnActor&(KillRewardsTest&, bool)> create;
  std::vector<std::string> payment;
  bool paysByKill;
};

template <class Member>
std::function<QuarnActor&(KillRewardsTest&, bool)> With() {
  // Wrapping the call in a std::function hides the Member type, so creators for different
  // components fit in one array.
  return [](KillRewardsTest& test, bool applyOnDestroy) -> QuarnActor& {
    return test.template CreateActorWith<Member>(applyOnDestroy);
  };
}

TEST_F(KillRewardsTest, EveryMemberAtItsDefaultsPaysByKillAndByDestruction) {
  using Strings = std::vector<std::string>;
  // A currency payout raises two events, credits before earnings.
  const Strings currency{"credits n", "earnings n"};
  const MemberCase cases[] = {
      {"IncreasePlayerCurrency", With<IncreasePlayerCurrency>(), currency, true},
      {"IncreaseCurrencyOnDeath", With<IncreaseCurrencyOnDeath>(), currency, true},
      {"IncreaseEnemyKills", With<IncreaseEnemyKills>(), {"kill"}, true},
      {"IncreaseEnemyKillsOnDeath", With<IncreaseEnemyKillsOnDeath>(), {"kill"}, true},
      {"IncreasePlayerAttacks", With<IncreasePlayerAttacks>(), {"attack"}, true},
      {"IncreasePlayerScore", With<IncreasePlayerScore>(), {"score 100"}, true},
      {"IncreaseScoreOnDeath", With<IncreaseScoreOnDeath>(), {"score 100"}, true},
      {"SpinSlots", With<SpinSlots>(), {"chance", "chance"}, false},
      {"SpinSlotsOnDeath", With<SpinSlotsOnDeath>(), {"chance", "chance"}, true},
  };
  for (const auto& [name, create, payment, paysByKill] : cases) {
    SCOPED_TRACE(name);
    paid.clear();
    // First round, flag off: the kill may pay, the destruction may not. The list is not cleared in
    // between, so a second payment would show up as extra entries.
    QuarnActor& killed = create(*this, false);
    ActorEvents::actorKilled.Raise(killed, nullptr);
    EXPECT_EQ(PaidWithDraws(), paysByKill ? payment : Strings{}) << "by kill";
    engine::Destroy(killed.sceneObject());
    // The list is read after a frame has run, which gives the destruction time to take effect.
    runtime.Step();
    EXPECT_EQ(PaidWithDraws(), paysByKill ? payment : Strings{}) << "destroyed without applyOnDestroy";

    paid.clear();
    // Second round, flag on: the roles are swapped, and the kill must leave the list empty.
    QuarnActor& destroyed = create(*this, true);
    ActorEvents::actorKilled.Raise(destroyed, nullptr);
    EXPECT_TRUE(paid.empty()) << "a member paying on destruction does not hear kills";
    engine::Destroy(destroyed.sceneObject());
    runtime.Step();
    EXPECT_EQ(PaidWithDraws(), payment) << "by destruction";
  }
}

TEST_F(KillRewardsTest, AnotherActorsDeathPaysNothing) {
  CreateActorWith<IncreasePlayerCurrency>(false);
  engine::SceneObject& bare = engine::CreateObject("Crate");
  // This member has no actor beside it. The kill raised below with a null victim must not count as
  // a match between two missing actors.
  bare.AddComponent<IncreaseEnemyKills>();
  auto& other = engine::CreateObject("Other").AddComponent<QuarnActor>();
  ActorEvents::actorKilled.Raise(other, nullptr);
  ActorEvents::actorKilled.Raise(nullptr, nullptr);
  EXPECT_TRUE(paid.empty());
}

TEST_F(KillRewardsTest, AnEatenCreaturePaysEverythingWhenItsObjectGoes) {
  engine::SceneObject& creature = engine::CreateObject("Creature");
  // The creature carries no actor, so these members can pay only through its destruction.
  const int creatureSize = 2;
  const int playerSize = 4;
  creature.AddComponent<IncreaseEnemyKills>().applyOnDestroy = true;
  creature.AddComponent<IncreasePlayerAttacks>().applyOnDestroy = true;
  auto& currency = creature.AddComponent<IncreasePlayerCurrency>();
  currency.applyOnDestroy = true;
  // The upper bound is excluded: {2, 4} draws 2 or 3.
  currency.currencyAmount = {creatureSize, playerSize};
  auto& score = creature.AddComponent<IncreasePlayerScore>();
  score.applyOnDestroy = true;
  score.scoreValue = 35;
  auto& spins = creature.AddComponent<SpinSlots>();
  spins.applyOnDestroy = true;
  // {2, 3} leaves 2 as the only draw, hence exactly two chance entries.
  spins.spinsRange = {creatureSize, creatureSize + 1};
  runtime.Step();
  EXPECT_TRUE(paid.empty());

  engine::Destroy(creature);
  runtime.Step();

  // Seven entries: kill, attack, credits, earnings, score and two chances, in the order in which
  // the members were added.
  ASSERT_EQ(paid.size(), 7u);
  EXPECT_EQ(paid[0], "kill");
  EXPECT_EQ(paid[1], "attack");
  EXPECT_TRUE(paid[2] == "credits 2" || paid[2] == "credits 3") << paid[2];
  // substr(8) drops "credits " and keeps the number, so "credits 3" must be followed by "earnings
  // 3".
  EXPECT_EQ(paid[3], "earnings " + paid[2].substr(8)) << "one draw for both";
  EXPECT_EQ(std::vector<std::string>(paid.begin() + 4, paid.end()),
            (std::vector<std::string>{"score 35", "chance", "chance"}));
}

}  // namespace
