/*
 * Drives a GameManager's exits, its requests through the event hub and its spawnpoint switch, and
 * checks what listeners receive. The fixture stores each index raised on loadSceneByIndex instead
 * of loading a scene, so a test compares the recorded list after its calls. Destroyed objects are
 * looked for after runtime.Step().
 */
#include <vector>

#include "action/generic_spawner.h"
#include "engine/core/find.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_events.h"
#include "game/events/scene_event_raiser.h"
#include "tests/game/managers/game_manager_fixture.h"

namespace {

using SolvaneGames::Events::GameEvents;

class ExitTest : public game_test::GameSceneTest {
 protected:
  void SetUp() override {
    KORVEX::SceneEvents::loadSceneByIndex.Add([this](int index) { loads.push_back(index); });
  }

  GameManager& CreateManager() {
    return Create<GameManager>("_GameManager", [](GameManager& manager) {
      // The two indices differ so that the exits can be told apart: ExitToMain must record 2 and
      // ExitToLogin 1.
      manager.loginSceneIndex = 1;
      manager.mainMenuSceneIndex = 2;
    });
  }

  std::vector<int> loads;
};

TEST_F(ExitTest, ExitsTakeTheUIManagerDownAndAskForTheirScene) {
  Create<UIManager>("_UIManager");
  auto& manager = CreateManager();
  manager.ExitToMain();
  runtime.Step();
  EXPECT_FALSE(engine::FindObjectOfType<UIManager>());
  // The UIManager is already gone here, so the second exit also has to work without one.
  manager.ExitToLogin();
  EXPECT_EQ(loads, (std::vector<int>{2, 1}));
}

TEST_F(ExitTest, ExitAfterTheRoundSummaryTookTheUIManagerStillLoads) {
  auto& ui = Create<UIManager>("_UIManager");
  auto& manager = CreateManager();
  engine::Destroy(ui.sceneObject());
  runtime.Step();
  manager.ExitToMain();
  EXPECT_EQ(loads, std::vector<int>{2});
}

TEST_F(ExitTest, SceneEventRaiserForwardsBuildIndices) {
  auto& raiser = Create<SolvaneGames::Events::SceneEventRaiser>("Button");
  std::vector<int> silent;
  KORVEX::SceneEvents::loadSceneByIndexSilent.Add([&](int index) { silent.push_back(index); });
  raiser.LoadSceneByIndex(3);
  // Sent by name, this checks that the raiser also answers a message; the 2 must reach the silent
  // channel and stay out of loads.
  raiser.sceneObject().SendMessage("LoadSceneByIndexSilent", engine::MessageArgument(2));
  EXPECT_EQ(loads, std::vector<int>{3});
  EXPECT_EQ(silent, std::vector<int>{2});
}

TEST_F(ExitTest, MainMenuRequestAndDeadCharacterGoThroughTheHub) {
  auto& manager = CreateManager();
  int menus = 0;
  int screens = 0;
  GameEvents::Scene::loadMainMenuScene.Add([&] { ++menus; });
  GameEvents::UI::spawnGameOverScreen.Add([&] { ++screens; });
  manager.LoadMainMenuScene();
  manager.OnEventPlayerCharacterIsDead();
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(screens, 1);
}

TEST_F(ExitTest, SpawnpointsFollowTheSwitch) {
  auto& manager = CreateManager();
  auto& first = Create<GenericSpawner>("SpawnA");
  auto& second = Create<GenericSpawner>("SpawnB");
  manager.EnableSpawnpoints(false);
  EXPECT_FALSE(first.enabled());
  EXPECT_FALSE(second.enabled());
  // The second call has to reach spawners that are disabled at that moment.
  manager.EnableSpawnpoints(true);
  EXPECT_TRUE(first.enabled());
  EXPECT_TRUE(second.enabled());
}

}  // namespace
