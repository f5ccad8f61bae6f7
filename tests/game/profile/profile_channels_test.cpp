/*
 * Tests how the profile's counters follow the event channels when no backend is present. Raising a
 * channel changes a field of the profile at once, so the checks need no frame step. Sums stop at
 * the ends of the 32-bit range instead of wrapping, a new game clears the round's counters, and a
 * disabled profile ignores the channels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using SolvaneGames::Events::GameEvents;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The profile beside its player manager, with no backend: the channels alone move its counters.
class ProfileChannelsTest : public test_support::EngineTest {
 protected:
  ProfileChannelsTest() {
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    playerManager = &managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
  }
  SolvaneGames::Managers::PlayerManager* playerManager = nullptr;
  SolvaneGames::PlayerInfo* profile = nullptr;
};

// The fixture assigns neither reference, so both directions must have been set by the components
// themselves as they were added.
TEST_F(ProfileChannelsTest, RegistersItselfInThePlayerManager) {
  EXPECT_EQ(playerManager->playerInfo, engine::Ref<SolvaneGames::PlayerInfo>(profile));
  EXPECT_EQ(profile->playerManager, engine::Ref<SolvaneGames::Managers::PlayerManager>(playerManager));
}

struct CreditCase {
  std::int32_t balance;
  // Held as a function so that the starting balance can be set before the event is raised.
  std::function<void()> raise;
  std::int32_t expected;
};

// The channels take signed amounts as they come, so the lowest value is the hard case. Its
// negation does not fit in 32 bits: 10 - kMin is 2147483658, which must end at kMax. In the same
// way -10 + kMin lies below the range and must end at kMin.
TEST_F(ProfileChannelsTest, CreditChannelsMoveTheBalanceAndSaturate) {
  const CreditCase cases[] = {
      {100, [] { GameEvents::Player::playerCreditsIncrease.Raise(25); }, 125},
      {20, [] { GameEvents::Player::playerCreditsDecrease.Raise(50); }, -30},
      {kMax - 1, [] { GameEvents::Player::playerCreditsIncrease.Raise(5); }, kMax},
      {kMin + 1, [] { GameEvents::Player::playerCreditsDecrease.Raise(5); }, kMin},
      {-10, [] { GameEvents::Player::playerCreditsIncrease.Raise(kMin); }, kMin},
      {10, [] { GameEvents::Player::playerCreditsDecrease.Raise(kMin); }, kMax},
  };
  for (const CreditCase& test : cases) {
    profile->credits = test.balance;
    test.raise();
    EXPECT_EQ(profile->credits, test.expected) << "from " << test.balance;
  }
}

// Attacks and kills carry no amount and count one per event, while the other channels add what
// they carry.
TEST_F(ProfileChannelsTest, RoundCountersFollowTheirChannelsAndSaturate) {
  GameEvents::Player::playerAttack.Raise();
  GameEvents::Player::playerAttack.Raise();
  GameEvents::Gameplay::increaseEnemyKills.Raise();
  GameEvents::Gameplay::increaseActionEarnings.Raise(30);
  GameEvents::Chance::increaseChanceEarnings.Raise(12);
  GameEvents::Player::scoreIncrease.Raise(7);
  EXPECT_EQ(profile->playerAttacks, 2);
  EXPECT_EQ(profile->enemyKills, 1);
  EXPECT_EQ(profile->actionEarnings, 30);
  EXPECT_EQ(profile->slotEarnings, 12);
  EXPECT_FLOAT_EQ(profile->score, 7.0f);

  profile->enemyKills = kMax;
  // Starts just below the limit, so adding 30 has to stop at kMax and not three above it or
  // wrapped round to a negative number.
  profile->actionEarnings = kMax - 3;
  profile->slotEarnings = kMax;
  profile->currentRound = kMax;
  GameEvents::Gameplay::increaseEnemyKills.Raise();
  GameEvents::Gameplay::increaseActionEarnings.Raise(30);
  GameEvents::Chance::increaseChanceEarnings.Raise(1);
  profile->OnEventOnRoundComplete();
  EXPECT_EQ(profile->enemyKills, kMax);
  EXPECT_EQ(profile->actionEarnings, kMax);
  EXPECT_EQ(profile->slotEarnings, kMax);
  EXPECT_EQ(profile->currentRound, kMax);
}

// The credits belong to the player and not to the round, so they are the one value here that a new
// game must keep.
TEST_F(ProfileChannelsTest, NewGameClearsTheRoundButNotTheBalance) {
  profile->credits = 900;
  profile->playerAttacks = 4;
  profile->enemyKills = 2;
  profile->actionEarnings = 50;
  profile->slotEarnings = 60;
  profile->score = 3.5f;

  GameEvents::Gameplay::startNewGame.Raise();

  EXPECT_EQ(profile->credits, 900);
  EXPECT_EQ(profile->playerAttacks, 0);
  EXPECT_EQ(profile->enemyKills, 0);
  EXPECT_EQ(profile->actionEarnings, 0);
  EXPECT_EQ(profile->slotEarnings, 0);
  EXPECT_EQ(profile->score, 0.0f);
}

TEST_F(ProfileChannelsTest, DisabledProfileHearsNothing) {
  profile->credits = 10;
  profile->SetEnabled(false);
  GameEvents::Player::playerCreditsIncrease.Raise(5);
  GameEvents::Player::playerAttack.Raise();
  EXPECT_EQ(profile->credits, 10);
  EXPECT_EQ(profile->playerAttacks, 0);

  // Events raised while disabled are lost and not made up for later: the balance goes from 10 to
  // 15, not to 20.
  profile->SetEnabled(true);
  GameEvents::Player::playerCreditsIncrease.Raise(5);
  EXPECT_EQ(profile->credits, 15);
}

TEST_F(ProfileChannelsTest, CountsRoundsOfTheEventItListensTo) {
  engine::Event<> roundComplete;
  // The profile is handed the event to count, so rounds are not tied to one fixed channel.
  profile->ListenForSlotsRoundComplete(roundComplete);
  roundComplete.Raise();
  roundComplete.Raise();
  EXPECT_EQ(profile->GetRoundNumber(), 2);
}

}  // namespace
}  // namespace game_test
