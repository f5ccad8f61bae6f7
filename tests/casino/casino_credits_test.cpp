/*
 * Runs SlotCredits against a real player profile and checks that money moves through the global
 * credit channels. A call on the credits raises an increase or decrease, the fixture records it
 * with its sign, and the profile changes its balance in answer to the same raise. Each test
 * therefore checks both the record and the balance.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "casino/slots/slot_credits.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace {

using SolvaneGames::Events::GameEvents;

// A player with a balance, and a record of every credit channel raise.
class CasinoTest : public test_support::EngineTest {
 protected:
  // The profile belongs to its scene object, and the fixture only points at it. The manager is
  // given that same profile, so the balance the tests read is the one the channels change.
  void SetUp() override {
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    profile->credits = 100;
    managers.AddComponent<SolvaneGames::Managers::PlayerManager>().playerInfo = profile;
    GameEvents::Player::playerCreditsIncrease.Add([this](int amount) { raised.emplace_back("+", amount); });
    GameEvents::Player::playerCreditsDecrease.Add([this](int amount) { raised.emplace_back("-", amount); });
  }
  void TearDown() override { engine::Preferences::Close(); }
  SolvaneGames::PlayerInfo* profile = nullptr;
  std::vector<std::pair<std::string, int>> raised;
};

TEST_F(CasinoTest, SlotBetGoesThroughTheChannelOnlyWhenTheBalanceCoversIt) {
  auto& credits = engine::CreateObject("Machine").AddComponent<SlotCredits>();
  runtime.Step();
  credits.betPerLine = 20;
  credits.linesPlayed = 5;
  EXPECT_TRUE(credits.placeBet());
  // Six lines at 20 would cost 120, while the first bet of 5 * 20 has already used the whole 100.
  // The refused bet must leave neither a raise nor a change in totalIn.
  credits.linesPlayed = 6;
  EXPECT_FALSE(credits.placeBet());

  EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"-", 100}}));
  EXPECT_EQ(credits.totalIn, 100);
  EXPECT_EQ(profile->credits, 0) << "the profile applies the raised bet to the balance";
}

TEST_F(CasinoTest, SlotDepositAndWinsRaiseTheIncreaseAndTheSetterClampsAtZero) {
  auto& credits = engine::CreateObject("Machine").AddComponent<SlotCredits>();
  runtime.Step();
  credits.depositCredits(100);
  credits.awardWin(35);
  credits.finishCreditCount();
  // The balance stands at 100 + 100 + 35 = 235 here. The setter brings it to 0 without raising a
  // channel, so the record keeps two entries.
  credits.setCredits(-3);

  EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"+", 100}, {"+", 35}}));
  EXPECT_EQ(profile->credits, 0);
}

}  // namespace
