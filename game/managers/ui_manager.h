#pragma once

#include <optional>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/scene_object.h"
#include "engine/core/static_reset.h"
#include "foundation/events/game_state.h"

class MainMenu;
class UserManager;

namespace SolvaneGames::Managers {

class GameManager;
class PlayerManager;

// The scene's canvas manager: creates the game's screens from their templates when the event
// hub asks, mirrors the game state for every component that reads it, locks the cursor while a
// round runs, gives every scene from the login scene on a player manager and a scene loader,
// and takes the signed-in player's screens and managers down at logout.
class UIManager : public engine::Behaviour {
  ENGINE_COMPONENT(UIManager)

 public:
  // The last state any UI manager heard; it outlives them and a new one starts from it.
  static inline engine::Resettable<GameState> currentGameState{GameState::PREGAME};

  bool dontDestroyOnLoad = false;
  bool lockCursor = true;

  // Templates; each spawn keeps the last instance it made.
  engine::Ref<engine::SceneObject> sceneLoaderPrefab;
  engine::Ref<engine::SceneObject> playerManagerPrefab;
  engine::Ref<engine::SceneObject> mainMenuPrefab;
  engine::Ref<engine::SceneObject> inventoryCanvasPrefab;
  engine::Ref<engine::SceneObject> gameOverScreenPrefab;
  engine::Ref<engine::SceneObject> otherGamesCanvasPrefab;
  engine::Ref<engine::SceneObject> rewardsOnboardingPrefab;
  engine::Ref<engine::SceneObject> rewardsLeaderboardPrefab;
  engine::Ref<engine::SceneObject> adCanvasPrefab;
  engine::Ref<engine::SceneObject> iapCanvasPrefab;
  engine::Ref<engine::SceneObject> privacyCanvasPrefab;

  engine::SceneEvent<> OnAwake;
  engine::SceneEvent<> OnStart;
  engine::SceneEvent<> onSpawnOtherGamesCanvas;

  const engine::Ref<engine::SceneObject>& sceneLoaderInstance() const { return sceneLoaderInstance_; }
  const engine::Ref<engine::SceneObject>& playerManagerInstance() const { return playerManagerInstance_; }
  const engine::Ref<engine::SceneObject>& mainMenuInstance() const { return mainMenuInstance_; }
  const engine::Ref<engine::SceneObject>& inventoryCanvasInstance() const { return inventoryCanvasInstance_; }
  const engine::Ref<engine::SceneObject>& gameOverScreenInstance() const { return gameOverScreenInstance_; }
  const engine::Ref<engine::SceneObject>& otherGamesCanvasInstance() const { return otherGamesCanvasInstance_; }
  const engine::Ref<engine::SceneObject>& rewardsOnboardingInstance() const { return rewardsOnboardingInstance_; }
  const engine::Ref<engine::SceneObject>& rewardsLeaderboardInstance() const { return rewardsLeaderboardInstance_; }
  const engine::Ref<engine::SceneObject>& adCanvasInstance() const { return adCanvasInstance_; }
  const engine::Ref<engine::SceneObject>& iapCanvasInstance() const { return iapCanvasInstance_; }
  const engine::Ref<engine::SceneObject>& privacyCanvasInstance() const { return privacyCanvasInstance_; }
  // The main-menu component of the menu this manager made last.
  const engine::Ref<MainMenu>& mainMenu() const { return mainMenu_; }

  GameState gameState() const { return currentGameState_; }

  // Subscribes once and never unsubscribes: the channels skip a destroyed manager.
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnApplicationQuit() override;

  void SpawnGameOverScreen();
  // One menu at most: the one made before goes first; the game pauses before the menu appears.
  void SpawnMainMenu();
  void SpawnInventoryCanvas();
  void SpawnIAPCanvas();
  void SpawnAdCanvas();
  void DespawnAdCanvas();
  // Optional content, like the round summary: without a template nothing appears.
  void SpawnPrivacyPolicy();
  void DespawnPrivacyPolicy();
  void SpawnOtherGamesCanvas();
  void SpawnRewardsLeaderboard();
  void SpawnRewardsScreen();
  void DestroySceneObject(const engine::Ref<engine::SceneObject>& object);

 private:
  // Sets the time scale for PAUSED (0) and the running states (1); leaves it to the game
  // manager for the others.
  void GameStateChanged(GameState state);
  void OnGameOver();
  // Logout: every screen and manager of the signed-in player.
  void OnDespawnAll();
  // A copy of the template, or none (with an error) when the scene gave none.
  engine::Ref<engine::SceneObject> Spawn(const engine::Ref<engine::SceneObject>& prefab, std::string_view screen);
  // The kept loader's login index, else the loader template's; none when neither exists.
  std::optional<int> LoginSceneIndex() const;

  GameState currentGameState_ = GameState::PREGAME;
  engine::Ref<PlayerManager> playerManager_;
  engine::Ref<UserManager> userManager_;
  engine::Ref<GameManager> gameManager_;
  engine::Ref<MainMenu> mainMenu_;
  engine::Ref<engine::SceneObject> sceneLoaderInstance_;
  engine::Ref<engine::SceneObject> playerManagerInstance_;
  engine::Ref<engine::SceneObject> mainMenuInstance_;
  engine::Ref<engine::SceneObject> inventoryCanvasInstance_;
  engine::Ref<engine::SceneObject> gameOverScreenInstance_;
  engine::Ref<engine::SceneObject> otherGamesCanvasInstance_;
  engine::Ref<engine::SceneObject> rewardsOnboardingInstance_;
  engine::Ref<engine::SceneObject> rewardsLeaderboardInstance_;
  engine::Ref<engine::SceneObject> adCanvasInstance_;
  engine::Ref<engine::SceneObject> iapCanvasInstance_;
  engine::Ref<engine::SceneObject> privacyCanvasInstance_;
};

}  // namespace SolvaneGames::Managers
