/*
 * Loads small scenes holding a UI manager and checks what it builds, takes down and changes as
 * events are raised. The fixtures register their scenes in the build list; a test loads one by its
 * index, raises static events on GameEvents, and then reads the manager's instance accessors, the
 * game state, the time scale or the cursor. Templates are made first, because the scene callbacks
 * hand them to the manager. Destruction shows only after a frame, so a test steps the runtime
 * before it expects an object to be gone.
 */
#include "game/managers/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_loader.h"
#include "game/managers/game_manager.h"
#include "game/managers/player_manager.h"
#include "game/menus/main_menu.h"
#include "game/menus/show_other_games_screen.h"
#include "game/profile/user_rating_prompter.h"
#include "tests/support/engine_test.h"

namespace {

using SolvaneGames::Events::GameEvents;
using SolvaneGames::Managers::GameManager;
using SolvaneGames::Managers::PlayerManager;
using SolvaneGames::Managers::UIManager;

// Splash is registered first and takes index 0, so Login takes 1; the loader template carries the
// same number, and the two have to agree.
constexpr int kLoginIndex = 1;

// Two scenes, one before the login index and the login scene itself, each with a UI manager
// whose templates make a player manager, a scene loader, a main menu and a game-over screen.
class UIManagerTest : public test_support::EngineTest {
 protected:
  UIManagerTest() {
    loaderTemplate = engine::CreateTemplate("_SceneLoader", [](engine::SceneObject& root) {
      root.AddComponent<KORVEX::SceneLoader>().loginSceneIndex = kLoginIndex;
    });
    playerTemplate = engine::CreateTemplate("_PlayerManagers",
                                            [](engine::SceneObject& root) { root.AddComponent<PlayerManager>(); });
    menuTemplate = engine::CreateTemplate("MainMenu", [](engine::SceneObject& root) { root.AddComponent<MainMenu>(); });
    gameOverTemplate = engine::CreateTemplate("GameOver", [](engine::SceneObject&) {});
    // The order here fixes the build indices: Splash is 0 and Login is 1, and a scene added later
    // by a test or a derived fixture starts at 2.
    for (const char* name : {"Splash", "Login"}) {
      engine::SceneManager::AddToBuildList(name, [this](engine::Scene& scene) {
        auto& manager = scene.CreateObject("_UIManager").AddComponent<UIManager>();
        manager.sceneLoaderPrefab = loaderTemplate;
        manager.playerManagerPrefab = playerTemplate;
        manager.mainMenuPrefab = menuTemplate;
        manager.gameOverScreenPrefab = gameOverTemplate;
        manager.OnStart.Bind([this] { ++starts; });
      });
    }
  }

  // Runs two frames after asking for the scene, so that its objects are up before the search. The
  // ref comes from a search by type, which relies on the scene holding a single UI manager.
  engine::Ref<UIManager> Load(int buildIndex) {
    engine::SceneManager::LoadScene(buildIndex);
    runtime.StepFrames(2);
    return engine::FindObjectOfType<UIManager>();
  }
  engine::Ref<engine::SceneObject> loaderTemplate, playerTemplate, menuTemplate, gameOverTemplate;
  int starts = 0;
};

TEST_F(UIManagerTest, ScenesBeforeTheLoginSceneGetNoManagers) {
  const engine::Ref<UIManager> manager = Load(0);
  // The manager has to be there, or the empty searches that follow would also pass on a scene that
  // never loaded.
  ASSERT_TRUE(manager);
  EXPECT_FALSE(engine::FindObjectOfType<PlayerManager>());
  EXPECT_FALSE(engine::FindObjectOfType<KORVEX::SceneLoader>());
  EXPECT_EQ(starts, 0);
}

TEST_F(UIManagerTest, WithoutALiveLoaderTheLoginIndexComesFromTheTemplate) {
  // Nothing has made a scene loader yet, so the login index can come only from the component on
  // the prefab. It is 1 and so is the loaded scene, which is therefore not before it, and the
  // managers are made.
  const engine::Ref<UIManager> manager = Load(kLoginIndex);
  EXPECT_TRUE(manager->playerManagerInstance());
  EXPECT_TRUE(engine::FindObjectOfType<PlayerManager>());
  ASSERT_TRUE(manager->sceneLoaderInstance());
  // Both sides are refs to a scene object, so this compares identity: the loader the manager holds
  // is the one that the singleton accessor returns.
  EXPECT_EQ(manager->sceneLoaderInstance(),
            engine::Ref<engine::SceneObject>(&KORVEX::SceneLoader::instance()->sceneObject()));
  EXPECT_EQ(starts, 1);
}

TEST_F(UIManagerTest, TheMainMenuIsSpawnedOnceAndPausesTheGame) {
  const engine::Ref<UIManager> manager = Load(kLoginIndex);
  GameEvents::UI::spawnMainMenuScreen.Raise();
  const engine::Ref<engine::SceneObject> first = manager->mainMenuInstance();
  // The second raise replaces the menu. The first instance is gone after the step, which is why
  // its ref tests false while the search still finds exactly one menu.
  GameEvents::UI::spawnMainMenuScreen.Raise();
  runtime.Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(engine::FindObjectsOfType<MainMenu>().size(), 1u);
  EXPECT_EQ(manager->mainMenuInstance()->name(), "MainMenu");
  EXPECT_EQ(manager->mainMenu(), manager->mainMenuInstance()->GetComponent<MainMenu>());
  EXPECT_EQ(UIManager::currentGameState.get(), GameState::PAUSED);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(UIManagerTest, EachGameOverMakesAScreen) {
  const engine::Ref<UIManager> manager = Load(kLoginIndex);
  GameEvents::Gameplay::gameOver.Raise();
  const engine::Ref<engine::SceneObject> first = manager->gameOverScreenInstance();
  GameEvents::Gameplay::gameOver.Raise();
  ASSERT_TRUE(first);
  EXPECT_NE(manager->gameOverScreenInstance(), first);
}

TEST_F(UIManagerTest, StatesOtherThanPauseAndRunningLeaveTheTimeScale) {
  Load(kLoginIndex);
  // Half speed is a value that neither pausing, 0, nor running, 1, would leave behind, so finding
  // 0.5 afterwards shows the scale was not written.
  engine::Time::SetTimeScale(0.5f);
  GameEvents::Gameplay::changeGameState.Raise(GameState::UIACTIVE);
  EXPECT_EQ(UIManager::currentGameState.get(), GameState::UIACTIVE);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  GameEvents::Gameplay::changeGameState.Raise(GameState::RUNNING_WITH_CURSOR);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(UIManagerTest, TheCursorIsLockedOnlyWhileTheGameManagerRuns) {
  engine::SceneManager::AddToBuildList("Game", [this](engine::Scene& scene) {
    scene.CreateObject("_GameManager").AddComponent<GameManager>();
    auto& manager = scene.CreateObject("_UIManager").AddComponent<UIManager>();
    manager.sceneLoaderPrefab = loaderTemplate;
    manager.playerManagerPrefab = playerTemplate;
  });
  Load(2);
  const struct {
    GameState state;
    bool locked;
  } cases[] = {{GameState::RUNNING, true}, {GameState::RUNNING_WITH_CURSOR, false}, {GameState::PAUSED, false}};
  for (const auto& c : cases) {
    GameEvents::Gameplay::changeGameState.Raise(c.state);
    // The cursor is read after a frame has run with the new state. Visibility is the exact reverse
    // of the lock in all three cases.
    runtime.Step();
    EXPECT_EQ(engine::Cursor::lockState() == engine::CursorLockMode::Locked, c.locked) << GameStateName(c.state);
    EXPECT_EQ(engine::Cursor::visible(), !c.locked);
  }
}

// A game scene whose UI manager has a template for every screen, beside a game manager and an
// object that carries the rating prompt among other things.
class UIManagerScreensTest : public UIManagerTest {
 protected:
  UIManagerScreensTest() {
    for (auto* prefab :
         {&inventoryTemplate, &iapTemplate, &adTemplate, &otherGamesTemplate, &rewardsTemplate, &privacyTemplate}) {
      *prefab = engine::CreateTemplate("Screen", [](engine::SceneObject&) {});
    }
    engine::SceneManager::AddToBuildList("Game", [this](engine::Scene& scene) {
      scene.CreateObject("_GameManager").AddComponent<GameManager>();
      engine::SceneObject& prompts = scene.CreateObject("Prompts");
      prompts.AddComponent<UserRatingPrompter>();
      prompts.AddComponent<engine::Button>();
      auto& manager = scene.CreateObject("_UIManager").AddComponent<UIManager>();
      manager.sceneLoaderPrefab = loaderTemplate;
      manager.playerManagerPrefab = playerTemplate;
      manager.mainMenuPrefab = menuTemplate;
      manager.gameOverScreenPrefab = gameOverTemplate;
      manager.inventoryCanvasPrefab = inventoryTemplate;
      manager.iapCanvasPrefab = iapTemplate;
      manager.adCanvasPrefab = adTemplate;
      manager.otherGamesCanvasPrefab = otherGamesTemplate;
      manager.rewardsLeaderboardPrefab = rewardsTemplate;
      manager.privacyCanvasPrefab = privacyTemplate;
    });
  }

  engine::Ref<engine::SceneObject> inventoryTemplate, iapTemplate, adTemplate, otherGamesTemplate, rewardsTemplate,
      privacyTemplate;
};

TEST_F(UIManagerScreensTest, LogoutTakesDownThePlayersScreensAndManagers) {
  const engine::Ref<UIManager> manager = Load(2);
  GameEvents::UI::spawnMainMenuScreen.Raise();
  GameEvents::Gameplay::gameOver.Raise();
  GameEvents::UI::spawnInventoryCanvas.Raise();
  GameEvents::UI::spawnIAPCanvas.Raise();
  GameEvents::UI::spawnAdCanvas.Raise();
  GameEvents::UI::spawnRewardsLeadersCanvas.Raise();
  // Refs are copied out before the logout. They go empty only when the objects themselves are
  // destroyed, so the check does not depend on what the accessors return afterwards.
  const std::vector<engine::Ref<engine::SceneObject>> gone{
      manager->mainMenuInstance(),
      manager->gameOverScreenInstance(),
      manager->inventoryCanvasInstance(),
      manager->iapCanvasInstance(),
      manager->adCanvasInstance(),
      manager->rewardsLeaderboardInstance(),
      manager->playerManagerInstance(),
      engine::Ref<engine::SceneObject>(&engine::FindObjectOfType<GameManager>()->sceneObject()),
  };
  const engine::Ref<engine::Button> besideThePrompt = engine::FindObjectOfType<engine::Button>();
  // An object that was never made would pass the later check as gone, so each one has to exist
  // first.
  for (const auto& object : gone) ASSERT_TRUE(object);

  GameEvents::UI::despawnAll.Raise();
  runtime.Step();

  for (std::size_t i = 0; i < gone.size(); ++i) EXPECT_FALSE(gone[i]) << i;
  EXPECT_FALSE(engine::FindObjectOfType<PlayerManager>());
  EXPECT_FALSE(engine::FindObjectOfType<UserRatingPrompter>());
  // The button outlives its neighbour, so the prompter was removed as a component and its object
  // stayed. The UI manager and the scene loader also survive the logout.
  EXPECT_TRUE(besideThePrompt);
  EXPECT_TRUE(manager);
  EXPECT_TRUE(KORVEX::SceneLoader::instance());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(UIManagerScreensTest, TheAdvertAndPrivacyCanvasesComeAndGoOnTheirChannels) {
  const engine::Ref<UIManager> manager = Load(2);
  const struct {
    const char* name;
    engine::Event<>& spawn;
    engine::Event<>& despawn;
    const engine::Ref<engine::SceneObject>& (UIManager::*instance)() const;
  } cases[] = {
      {"advert", GameEvents::UI::spawnAdCanvas, GameEvents::UI::despawnAdCanvas, &UIManager::adCanvasInstance},
      {"privacy", GameEvents::UI::spawnPrivacyPolicy, GameEvents::UI::despawnPrivacyPolicy,
       &UIManager::privacyCanvasInstance},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.despawn.Raise();  // nothing to take down yet
    c.spawn.Raise();
    // The brackets around the member pointer are needed because a call binds tighter than the .*
    // operator. The ref is copied, so it keeps naming this canvas whatever the manager later
    // stores.
    const engine::Ref<engine::SceneObject> shown = ((*manager).*c.instance)();
    ASSERT_TRUE(shown);
    c.despawn.Raise();
    runtime.Step();
    EXPECT_FALSE(shown);
  }

  // Without its template the privacy channel shows nothing, and says nothing.
  manager->privacyCanvasPrefab = nullptr;
  GameEvents::UI::spawnPrivacyPolicy.Raise();
  EXPECT_FALSE(manager->privacyCanvasInstance());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(UIManagerScreensTest, TheInventoryPausesTheGameBeforeItAppears) {
  const engine::Ref<UIManager> manager = Load(2);
  // Raised before the listener is added, so it leaves no entry, and the pause that follows is a
  // real change of state.
  GameEvents::Gameplay::changeGameState.Raise(GameState::RUNNING);
  std::vector<bool> shownWhenPaused;
  GameEvents::Gameplay::changeGameState.Add(
      [&](GameState) { shownWhenPaused.push_back(static_cast<bool>(manager->inventoryCanvasInstance())); });

  GameEvents::UI::spawnInventoryCanvas.Raise();

  // One entry means the inventory raised one state change, and false means its canvas did not
  // exist yet at that moment; with the order reversed the entry would be true.
  EXPECT_EQ(shownWhenPaused, std::vector<bool>{false});
  EXPECT_TRUE(manager->inventoryCanvasInstance());
  EXPECT_EQ(UIManager::currentGameState.get(), GameState::PAUSED);
  EXPECT_EQ(engine::FindObjectOfType<GameManager>()->currentGameState(), GameState::PAUSED);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(UIManagerScreensTest, TheOtherGamesButtonShowsTheCanvasByItsChance) {
  const engine::Ref<UIManager> manager = Load(2);
  std::vector<bool> madeWhenRaised;
  manager->onSpawnOtherGamesCanvas.Bind(
      [&] { madeWhenRaised.push_back(static_cast<bool>(manager->otherGamesCanvasInstance())); });
  engine::SceneObject& object = engine::CreateObject("OtherGamesButton");
  // The object stays inactive until both components are on it, so neither comes to life on a
  // half-built object.
  object.SetActive(false);
  auto& button = object.AddComponent<engine::Button>();
  auto& chance = object.AddComponent<SolvaneGames::ShowOtherGamesScreen>();
  object.SetActive(true);
  // The two chances are the ends of the range, where the outcome is certain and no random seed is
  // needed: one canvas in 200 clicks fails the first case and one miss fails the second.
  constexpr int kClicks = 200;
  const struct {
    float displayChance;
    std::size_t shown;
  } cases[] = {{0.0f, 0}, {1.0f, kClicks}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.displayChance);
    madeWhenRaised.clear();
    chance.displayChance = c.displayChance;
    for (int click = 0; click < kClicks; ++click) button.onClick.Invoke();
    // Each entry was taken as the manager's callback ran, and each must be true: the canvas exists
    // before the callback is told of it. A chance of 0 leaves the vector empty.
    EXPECT_EQ(madeWhenRaised, std::vector<bool>(c.shown, true));
  }
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
