#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "foundation/events/game_state.h"

class GameObjective;
namespace engine {
class Camera;
}
class PlayerController;
namespace KORVEX::Actors {
class QuarnActor;
}

namespace SolvaneGames::Managers {

class PlayerManager;
class UIManager;

// The game scene's manager: holds the game state (changed only through
// GameEvents::Gameplay::changeGameState), starts rounds, completes objectives, pays killed
// computer-controlled actors' premium currency and offers the exits.
class GameManager : public engine::Behaviour {
  ENGINE_COMPONENT(GameManager)

 public:
  explicit GameManager(GameState startingState = GameState::PREGAME) : currentGameState_(startingState) {}

  // Settings.
  bool logDebugInfo = false;
  int loginSceneIndex = 3;
  int mainMenuSceneIndex = 4;
  bool lockFrameRate = false;
  int targetFrameRate = 70;
  std::vector<std::shared_ptr<GameObjective>> objectives;

  // State.
  // The scene's main camera, taken when a round is initialised.
  engine::Ref<engine::Camera> mainCamera;
  float timePlayedThisRound = 0.0f;
  engine::Ref<PlayerController> playerControler;
  engine::Ref<PlayerManager> playerManager;
  engine::Ref<UIManager> uiManager;
  engine::Ref<engine::SceneObject> casinoGame;

  GameState currentGameState() const { return currentGameState_; }

  // Subscribes once and never unsubscribes: the channels skip a destroyed manager.
  void Awake() override;
  // The first-frame hook: nothing here, for game managers that need one.
  void Start() override {}
  void Update() override;

  // The round start.
  virtual void Initialize();
  virtual void SpawnPlayerCharacter() {}

  void StartNewRound();
  void StartNewGame();
  void ExitToMain();
  void ExitToLogin();
  void ExitDemoMode();
  void LoadMainMenuScene();
  void OnEventPlayerCharacterIsDead();
  void EnableSpawnpoints(bool value);
  void EnableComponent(const engine::Ref<engine::Behaviour>& component);
  void DisableComponent(const engine::Ref<engine::Behaviour>& component);
  void EnableObjectComponent(const engine::Ref<engine::Behaviour>& component, bool value);
  void EnableObject(const engine::Ref<engine::SceneObject>& object);
  void DisableObject(const engine::Ref<engine::SceneObject>& object);
  void EnableSceneObject(const engine::Ref<engine::SceneObject>& object, bool value);
  void UpdateTimePlayed();
  // Does nothing.
  void GameTimeExpired() {}

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void LockFrameRate() const;
  void InitializeObjectives();
  void CompleteObjectives();
  // The UI manager goes first unless the round summary already took it down.
  void ExitToScene(int buildIndex);

  void OnGameStateChanged(GameState state);
  void OnGameOver();
  // The pause button's request: paused, or back to the state the pause interrupted.
  void OnPauseGame(bool paused);
  void OnActorKilled(engine::Ref<KORVEX::Actors::QuarnActor> victim, engine::Ref<KORVEX::Actors::QuarnActor> killer);
  void OnPlayerKilled();

  GameState currentGameState_;
  std::optional<GameState> stateBeforePause_;
};

}  // namespace SolvaneGames::Managers
