// The game scene's slot machine, with its result relay talking to the loopback random-number
// service over real HTTP.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slots_result_relay.h"
#include "casino/slots/solvane_games_rng_provider.h"
#include "content/build_list.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "game/managers/game_manager.h"
#include "tests/casino/slots/logged_grid.h"
#include "tests/support/engine_test.h"
#include "tests/support/step_until.h"

namespace {

using peers::RandomNumberService;
using SolvaneGames::SlotsResultRelay;

// The log text that stands in front of the grid in the relay's debug output. LoggedGrid uses it to
// find the reply.
constexpr std::string_view kReceived = "getnext:\nReceived: ";

class GameSlotMachineTest : public test_support::PeersEngineTest {
 protected:
  void SetUp() override {
    // The service address is set before the scene loads, so the relay comes up with the loopback
    // address that the test checks later.
    SolvaneGamesRNGProvider::Configure({.baseAddress = peers.Url(RandomNumberService::kBase)});
    content::RegisterBuildList();
    ASSERT_TRUE(engine::SceneManager::LoadScene(content::kGameScene));
    runtime.StepFrames(2);
  }
  // Closes the preference store, which the loaded scene may have opened, so that it does not stay
  // open after the test.
  void TearDown() override { engine::Preferences::Close(); }
};

TEST_F(GameSlotMachineTest, TheLoadedSceneRunsItsRoundAndItsMachineLandsOnTheServedGrid) {
  auto gameManager = engine::FindObjectOfType<SolvaneGames::Managers::GameManager>();
  ASSERT_TRUE(gameManager);
  EXPECT_EQ(gameManager->currentGameState(), GameState::RUNNING);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  const engine::Ref<engine::SceneObject> machine = engine::Find("VuvazUzed");
  ASSERT_TRUE(machine);
  engine::Ref<Slot> slot = machine->GetComponent<Slot>();
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->numberOfReels, 5);
  EXPECT_EQ(slot->windowRows(), 3);
  EXPECT_EQ(slot->lines.size(), 20u);
  // The machine has its own generator selected, yet the spin below must still land on the grid
  // that the relay fetched.
  EXPECT_EQ(slot->activeRNG, pRNGs::RngNativeDotNet);
  ASSERT_TRUE(machine->GetComponent<SlotCredits>());
  EXPECT_TRUE(machine->GetComponent<SlotCredits>()->persistant);
  engine::Ref<SlotsResultRelay> relay = machine->GetComponent<SlotsResultRelay>();
  ASSERT_TRUE(relay);
  EXPECT_EQ(relay->_resultCondition, SlotsResultRelay::ResultCondition::OnSpinBegin);
  EXPECT_EQ(relay->_slotGame, slot);
  EXPECT_EQ(relay->_url, peers.Url(RandomNumberService::kGridPath));

  // Switched on before the spin, because the served grid is read back from the log afterwards.
  relay->_logDebugInfo = true;
  slot->spinWaitForResult(true);
  // Leaving the spinning state is the sign that the result is in place. Reading the grid earlier
  // could catch the reels before they land.
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return slot->state != SlotState::spinning; }));
  const std::optional<SlotGrid> served = slot_testing::LoggedGrid(log, kReceived);
  ASSERT_TRUE(served);
  EXPECT_EQ(slot->getResultArray(), *served);
  // One spin asks the service once, so a second request would mean that the result was fetched
  // twice.
  EXPECT_EQ(peers.server().Requests(std::string(RandomNumberService::kGridPath)).size(), 1u);
}

}  // namespace
