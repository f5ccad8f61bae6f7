/*
 * Turns requests from the event hub into screens copied from templates, and remembers the copies
 * so that they can be taken down later. Awake finds the managers and subscribes; Start then adds a
 * player manager and scene loader where the scene needs them. State changes arrive through
 * GameStateChanged, which updates the shared and the local copy and the time scale, while the
 * cursor follows the game manager's own state every frame. Screens that pause the game ask for it
 * through the same state event.
 */
#include "game/managers/ui_manager.h"

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_loader.h"
#include "game/managers/game_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/menus/main_menu.h"
#include "game/profile/user_rating_prompter.h"

namespace SolvaneGames::Managers {

using Events::GameEvents;

namespace {

// An empty reference is skipped, so callers can pass a screen that was never spawned.
void DestroyIfAlive(const engine::Ref<engine::Object>& object) {
  if (object) engine::Destroy(object);
}

void SetCursorLocked(bool locked) {
  engine::Cursor::SetLockState(locked ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
  engine::Cursor::SetVisible(!locked);
}

}  // namespace

// These lookups happen once. A player manager that Start creates later is held in
// playerManagerInstance_ and does not fill playerManager_.
void UIManager::Awake() {
  playerManager_ = engine::FindObjectOfType<PlayerManager>();
  userManager_ = engine::FindObjectOfType<UserManager>();
  gameManager_ = engine::FindObjectOfType<GameManager>();
  if (dontDestroyOnLoad) engine::DontDestroyOnLoad(sceneObject());
  GameEvents::UI::despawnAll.Add(*this, &UIManager::OnDespawnAll);
  GameEvents::Gameplay::gameOver.Add(*this, &UIManager::OnGameOver);
  GameEvents::UI::spawnAdCanvas.Add(*this, &UIManager::SpawnAdCanvas);
  GameEvents::UI::despawnAdCanvas.Add(*this, &UIManager::DespawnAdCanvas);
  GameEvents::UI::spawnPrivacyPolicy.Add(*this, &UIManager::SpawnPrivacyPolicy);
  GameEvents::UI::despawnPrivacyPolicy.Add(*this, &UIManager::DespawnPrivacyPolicy);
  GameEvents::UI::spawnGameOverScreen.Add(*this, &UIManager::SpawnGameOverScreen);
  GameEvents::UI::spawnIAPCanvas.Add(*this, &UIManager::SpawnIAPCanvas);
  GameEvents::UI::spawnInventoryCanvas.Add(*this, &UIManager::SpawnInventoryCanvas);
  GameEvents::UI::spawnMainMenuScreen.Add(*this, &UIManager::SpawnMainMenu);
  GameEvents::UI::spawnOtherGamesCanvas.Add(*this, &UIManager::SpawnOtherGamesCanvas);
  GameEvents::UI::spawnRewardsLeadersCanvas.Add(*this, &UIManager::SpawnRewardsLeaderboard);
  GameEvents::Gameplay::changeGameState.Add(*this, &UIManager::GameStateChanged);
  // Takes over the state the previous manager left behind: if that one last heard PAUSED, this one
  // starts at PAUSED rather than PREGAME.
  currentGameState_ = currentGameState;
  // Comes last so that listeners find the subscriptions and the state in place.
  OnAwake.Invoke();
}

// Scenes before the login scene (the splash) need neither a player nor a loader of their own.
void UIManager::Start() {
  // With a login index of 3, scene 2 stops here and scene 3 goes on. Stopping also skips OnStart,
  // as does having no loader to give an index.
  const std::optional<int> loginSceneIndex = LoginSceneIndex();
  if (!loginSceneIndex || engine::SceneManager::GetActiveScene().buildIndex() < *loginSceneIndex) return;
  // Searches again instead of testing playerManager_, so a player manager that appeared since
  // Awake prevents a second one.
  if (!engine::FindObjectOfType<PlayerManager>()) playerManagerInstance_ = Spawn(playerManagerPrefab, "player manager");
  if (const engine::Ref<KORVEX::SceneLoader> loader = KORVEX::SceneLoader::instance()) {
    sceneLoaderInstance_ = loader->sceneObject();
  } else {
    sceneLoaderInstance_ = Spawn(sceneLoaderPrefab, "scene loader");
  }
  OnStart.Invoke();
}

// Reads the index from the template's component without creating a copy, so Start can decide
// before any loader exists.
std::optional<int> UIManager::LoginSceneIndex() const {
  if (const engine::Ref<KORVEX::SceneLoader> loader = KORVEX::SceneLoader::instance()) return loader->loginSceneIndex;
  if (!sceneLoaderPrefab) return std::nullopt;
  if (const engine::Ref<KORVEX::SceneLoader> loader = sceneLoaderPrefab->GetComponent<KORVEX::SceneLoader>()) {
    return loader->loginSceneIndex;
  }
  return std::nullopt;
}

// RUNNING_WITH_CURSOR is a different state, so the cursor stays free in it, as it does without a
// game manager. Setting it every frame overrides cursor changes made earlier in the frame.
void UIManager::LateUpdate() {
  SetCursorLocked(lockCursor && gameManager_ && gameManager_->currentGameState() == GameState::RUNNING);
}

void UIManager::OnApplicationQuit() { SetCursorLocked(false); }

void UIManager::GameStateChanged(GameState state) {
  currentGameState = state;
  currentGameState_ = state;
  switch (state) {
    case GameState::PAUSED:
      engine::Time::SetTimeScale(0.0f);
      break;
    case GameState::RUNNING:
    case GameState::RUNNING_WITH_CURSOR:
      engine::Time::SetTimeScale(1.0f);
      break;
    // The other states keep the current scale: PREGAME right after PAUSED leaves it at 0 until
    // something else sets it.
    default:
      break;
  }
}

// Goes through the channel rather than calling SpawnGameOverScreen, so other subscribers hear it
// too; this manager's own subscription makes the screen.
void UIManager::OnGameOver() { GameEvents::UI::spawnGameOverScreen.Raise(); }

engine::Ref<engine::SceneObject> UIManager::Spawn(const engine::Ref<engine::SceneObject>& prefab,
                                                  std::string_view screen) {
  if (!prefab) {
    engine::Log::Error("{} has no {} template", ToText(*this), screen);
    return {};
  }
  return engine::Instantiate(prefab);
}

// The round summary is optional content: a scene without it simply shows none.
void UIManager::SpawnGameOverScreen() {
  // Testing the template first avoids the error Spawn would log and leaves the stored instance
  // untouched.
  if (gameOverScreenPrefab) gameOverScreenInstance_ = Spawn(gameOverScreenPrefab, "game-over screen");
}

void UIManager::SpawnMainMenu() {
  // Both references are cleared because a failed spawn returns before mainMenu_ is set again,
  // which would leave it pointing at the destroyed menu.
  if (mainMenuInstance_) {
    engine::Destroy(mainMenuInstance_);
    mainMenuInstance_ = nullptr;
    mainMenu_ = nullptr;
  }
  // Reaches this manager again through GameStateChanged, which stops time. The pause is requested
  // even when the menu template is missing.
  GameEvents::Gameplay::changeGameState.Raise(GameState::PAUSED);
  mainMenuInstance_ = Spawn(mainMenuPrefab, "main menu");
  if (!mainMenuInstance_) return;
  mainMenu_ = mainMenuInstance_->GetComponent<MainMenu>();
  mainMenuInstance_->SetName(mainMenuPrefab->name());
}

// Pauses like the main menu does; the purchase and advert canvases leave the game state alone.
void UIManager::SpawnInventoryCanvas() {
  GameEvents::Gameplay::changeGameState.Raise(GameState::PAUSED);
  inventoryCanvasInstance_ = Spawn(inventoryCanvasPrefab, "inventory canvas");
}

void UIManager::SpawnIAPCanvas() { iapCanvasInstance_ = Spawn(iapCanvasPrefab, "purchase canvas"); }

void UIManager::SpawnAdCanvas() { adCanvasInstance_ = Spawn(adCanvasPrefab, "advert canvas"); }

void UIManager::DespawnAdCanvas() { DestroyIfAlive(adCanvasInstance_); }

void UIManager::SpawnPrivacyPolicy() {
  if (privacyCanvasPrefab) privacyCanvasInstance_ = Spawn(privacyCanvasPrefab, "privacy canvas");
}

void UIManager::DespawnPrivacyPolicy() { DestroyIfAlive(privacyCanvasInstance_); }

void UIManager::SpawnOtherGamesCanvas() {
  otherGamesCanvasInstance_ = Spawn(otherGamesCanvasPrefab, "other-games canvas");
  // Invoked even when no template was given, so a listener must check otherGamesCanvasInstance()
  // before using it.
  onSpawnOtherGamesCanvas.Invoke();
}

void UIManager::SpawnRewardsLeaderboard() {
  rewardsLeaderboardInstance_ = Spawn(rewardsLeaderboardPrefab, "rewards leaderboard");
}

void UIManager::SpawnRewardsScreen() {
  rewardsOnboardingInstance_ = Spawn(rewardsOnboardingPrefab, "rewards onboarding");
}

void UIManager::DestroySceneObject(const engine::Ref<engine::SceneObject>& object) { DestroyIfAlive(object); }

void UIManager::OnDespawnAll() {
  // Holds the addresses of the members, so no reference is copied. The scene loader is not in the
  // list and stays.
  for (const engine::Ref<engine::SceneObject>* instance :
       {&rewardsLeaderboardInstance_, &adCanvasInstance_, &gameOverScreenInstance_, &iapCanvasInstance_,
        &inventoryCanvasInstance_, &mainMenuInstance_, &playerManagerInstance_, &privacyCanvasInstance_}) {
    DestroyIfAlive(*instance);
  }
  // The prompt's component only: its object may carry other screens.
  DestroyIfAlive(engine::FindObjectOfType<UserRatingPrompter>());
  if (gameManager_) DestroyIfAlive(gameManager_->sceneObject());
  if (mainMenu_) DestroyIfAlive(mainMenu_->sceneObject());
  // This is the player manager Awake found; one that Start had to create has already been handled
  // in the loop.
  if (playerManager_) DestroyIfAlive(playerManager_->sceneObject());
}

}  // namespace SolvaneGames::Managers
