/*
 * Tests the player manager as the link between the credit channels, the profile and the player's
 * actor. Credit operations go out as events that the profile applies, while SetCurrentCredits
 * writes the balance directly. The balance is copied to the actor's character on each frame and on
 * cashing out. The later tests cover resetting a round and caching the choices of a betting
 * dialog.
 */
#include "game/managers/player_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using KORVEX::Actors::ActorCharacterData;
using KORVEX::Actors::QuarnActor;
using SolvaneGames::Events::GameEvents;
using SolvaneGames::Managers::PlayerManager;

class PlayerManagerTest : public test_support::EngineTest {
 protected:
  // Manager and profile sit on one object and are not linked by hand here. The two listeners
  // record what the channels carry, in the order it was raised.
  PlayerManagerTest() {
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    playerManager = &managers.AddComponent<PlayerManager>();
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    GameEvents::Player::playerCreditsIncrease.Add([this](int amount) { raised.push_back(amount); });
    GameEvents::Player::playerCreditsDecrease.Add([this](int amount) { raised.push_back(-amount); });
  }

  // The actor gets a blank character but is not made known to the manager; a test does that
  // through registerPlayer or SetPlayerActor.
  QuarnActor& CreateActor() {
    auto& actor = engine::CreateObject("Player").AddComponent<QuarnActor>();
    actor.character = std::make_shared<ActorCharacterData>();
    return actor;
  }
  PlayerManager* playerManager = nullptr;
  SolvaneGames::PlayerInfo* profile = nullptr;
  // Increases as given, decreases negated.
  std::vector<int> raised;
};

// A negative amount is raised as 0 rather than reversing the operation, so the event still goes
// out. The balance itself has no floor: 100 - 500 gives -400, and adding 40 gives -360.
TEST_F(PlayerManagerTest, CreditOperationsRaiseTheChannelsWithoutNegativeAmounts) {
  profile->credits = 100;
  playerManager->AddCredits(-5);
  EXPECT_EQ(profile->credits, 100);
  playerManager->SubtractCredits(500);
  EXPECT_EQ(profile->credits, -400);
  playerManager->SubtractCredits(-7);
  playerManager->AddCredits(40);

  EXPECT_EQ(raised, (std::vector<int>{0, -500, 0, 40}));
  EXPECT_EQ(playerManager->credits(), -360);
}

// Unlike SubtractCredits, this path cannot go below zero: -1 is stored as 0. With no event raised,
// listeners are not told of the new balance.
TEST_F(PlayerManagerTest, SetCurrentCreditsStoresAtLeastZeroAndNotifiesNobody) {
  playerManager->SetCurrentCredits(-1);
  EXPECT_EQ(profile->credits, 0);
  playerManager->SetCurrentCredits(250);
  EXPECT_EQ(profile->credits, 250);
  EXPECT_TRUE(raised.empty());
}

TEST_F(PlayerManagerTest, ActorsCharacterMirrorsTheBalanceEveryFrame) {
  QuarnActor& actor = CreateActor();
  ActorEvents::registerPlayer.Raise(engine::Ref<QuarnActor>(actor));
  profile->credits = 1234;

  // The copy is made by the frame, so a step is needed before the character shows 1234.
  runtime.Step();
  EXPECT_EQ(actor.character->premiumCurrency, 1234);

  profile->credits = 99;
  // CashOut copies the balance at once; no step runs between setting 99 and checking it.
  playerManager->CashOut();
  EXPECT_EQ(actor.character->premiumCurrency, 99);
}

// Runs first with no actor at all, then with an actor whose character is null. In both cases the
// profile's part of the reset must still happen.
TEST_F(PlayerManagerTest, MissingActorOrCharacterIsSkipped) {
  profile->score = 5.0f;
  playerManager->ResetGameData();
  runtime.Step();
  EXPECT_EQ(profile->score, 0.0f);

  QuarnActor& actor = CreateActor();
  actor.character = nullptr;
  playerManager->SetPlayerActor(engine::Ref<QuarnActor>(actor));
  profile->enemyKills = 4;
  profile->actionEarnings = 30;
  playerManager->ResetGameData();
  playerManager->CashOut();
  runtime.Step();
  GameEvents::Gameplay::gameOver.Raise();

  EXPECT_EQ(profile->enemyKills, 0);
  EXPECT_EQ(profile->actionEarnings, 0);
  EXPECT_EQ(actor.character, nullptr);
  // The frame's mirror and the game-over save ran without the character and without failing.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

// A reset clears what belongs to the round, in the profile and on the actor's character. The
// balance, the opt-in status and the cached bet outlive it.
TEST_F(PlayerManagerTest, ResetGameDataClearsTheRoundAndTheCharactersScore) {
  QuarnActor& actor = CreateActor();
  actor.character->score = 80;
  playerManager->SetPlayerActor(engine::Ref<QuarnActor>(actor));
  profile->credits = 70;
  profile->enemyKills = 3;
  playerManager->rewardsOptInStatus = 1;
  playerManager->slotBetIndex = 2;

  playerManager->ResetGameData();

  EXPECT_EQ(actor.character->score, 0);
  EXPECT_EQ(profile->enemyKills, 0);
  EXPECT_EQ(profile->credits, 70);
  EXPECT_EQ(playerManager->rewardsOptInStatus, 1);
  EXPECT_EQ(playerManager->slotBetIndex, 2);
}

// CacheBet tells the two kinds of dialog apart by the pay-line dropdown: with one the bet is a
// slot bet, without one it is a poker bet.
class CacheBetTest : public PlayerManagerTest {
 protected:
  // A betting dialog: a toggle group with three toggles, the `on` one switched on (-1: none).
  engine::ToggleGroup& Dialog(int on, bool withPayLines) {
    engine::SceneObject& root = engine::CreateObject("BettingDialog");
    auto& group = engine::CreateObject("Bets", root.transform()).AddComponent<engine::ToggleGroup>();
    for (int index = 0; index < 3; ++index) {
      auto& toggle = engine::CreateObject("Bet", group.transform()).AddComponent<engine::Toggle>();
      // An `on` of -1 equals no index from 0 to 2, so every toggle stays off.
      toggle.SetIsOnWithoutNotify(index == on);
    }
    if (withPayLines) {
      auto& payLines = engine::CreateObject("PayLines", root.transform()).AddComponent<engine::RichTextDropdown>();
      payLines.AddOptions({"1", "5", "9", "15", "20"});
      // Index 4 selects the last option, "20"; the manager caches the index and not the number of
      // lines.
      payLines.SetValueWithoutNotify(4);
    }
    return group;
  }
};

TEST_F(CacheBetTest, SlotDialogCachesBetAndPayLines) {
  playerManager->CacheBet(Dialog(2, true));
  EXPECT_EQ(playerManager->slotBetIndex, 2);
  EXPECT_EQ(playerManager->paylinesIndex, 4);
  EXPECT_EQ(playerManager->pokerBet, -1);
}

TEST_F(CacheBetTest, PokerDialogWithoutAChoiceCachesNoBet) {
  // A bet left from an earlier dialog, which must be overwritten with -1 when nothing is chosen.
  playerManager->pokerBet = 1;
  playerManager->CacheBet(Dialog(-1, false));
  EXPECT_EQ(playerManager->pokerBet, -1);
  EXPECT_EQ(playerManager->slotBetIndex, -1);
  EXPECT_EQ(playerManager->paylinesIndex, -1);
}

}  // namespace
}  // namespace game_test
