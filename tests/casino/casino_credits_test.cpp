#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_manager.h"
#include "casino/slots/spindrel_wrapper.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences.h"
#include "game/events/game_events.h"
#include "game/managers/game_manager.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace {

using SolvaneGames::Events::GameEvents;

// A player with a balance, and a record of every credit channel raise.
class CasinoTest : public test_support::EngineTest {
 protected:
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
  credits.setCredits(-3);

  EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"+", 100}, {"+", 35}}));
  EXPECT_EQ(profile->credits, 0);
}

TEST_F(CasinoTest, UnloadingASlotKeepsTheBalanceAsBankrollAndRemovesTheMachine) {
  auto& credits = engine::CreateObject("Machine").AddComponent<SlotCredits>();
  auto& manager = engine::CreateObject("SlotManager").AddComponent<SlotManager>();
  manager.slotCredits = credits;
  runtime.Step();
  engine::Ref<SlotCredits> machine = credits;

  manager.unloadSlot();
  runtime.Step();

  EXPECT_EQ(manager.credits, 100);
  EXPECT_EQ(engine::Preferences::GetInt("credits"), 100);
  EXPECT_FALSE(machine);
}

TEST_F(CasinoTest, SlotsLauncherCreatesTheMissingGameManagerAndAnActionCanvasPerNewGame) {
  auto managerTemplate = engine::CreateTemplate("GameManager", [](engine::SceneObject& root) {
    root.SetActive(false);
    root.AddComponent<SolvaneGames::Managers::GameManager>();
  });
  auto canvasTemplate = engine::CreateTemplate("ActionCanvas", [](engine::SceneObject&) {});
  engine::SceneObject& host = engine::CreateObject("Launcher");
  host.SetActive(false);
  auto& launcher = host.AddComponent<_SpindrelWrapper>();
  launcher.gameManagerTemplate = managerTemplate;
  launcher.actionCanvasTemplate = canvasTemplate;
  host.SetActive(true);

  ASSERT_TRUE(launcher.gameManager);
  EXPECT_EQ(launcher.gameManager->sceneObject().name(), "_GameManager");
  EXPECT_TRUE(launcher.gameManager->sceneObject().activeInHierarchy());
  GameEvents::Gameplay::startNewGame.Raise();
  int canvases = 0;
  for (const auto& transform : engine::FindObjectsOfType<engine::Transform>()) {
    canvases += transform->sceneObject().name() == "ActionCanvas (Clone)" ? 1 : 0;
  }
  EXPECT_EQ(canvases, 2);
}

TEST_F(CasinoTest, CasinoGameIsRemovedOnlyWhenSet) {
  engine::SceneObject& host = engine::CreateObject("Launcher");
  auto& launcher = host.AddComponent<_SpindrelWrapper>();
  launcher.InstantiateCasinoGame();
  auto& manager = engine::CreateObject("_GameManager").AddComponent<SolvaneGames::Managers::GameManager>();
  launcher.gameManager = manager;
  launcher.InstantiateCasinoGame();
  engine::SceneObject& game = engine::CreateObject("Casino");
  manager.casinoGame = game;
  engine::Ref<engine::SceneObject> casino = game;

  launcher.InstantiateCasinoGame();
  runtime.Step();

  EXPECT_FALSE(casino);
}

}  // namespace
