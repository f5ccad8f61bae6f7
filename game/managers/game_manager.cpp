/*
 * Holds the current game state and drives a round through events. Awake subscribes the handlers to
 * the shared channels; pause and game-over requests are filtered here and raised again as
 * `changeGameState`, whose handler stores the state and sets the time scale. Initialize sets up a
 * round, Update retires finished objectives, and a kill is turned into credit events rather than a
 * direct change of the balance.
 */
#include "game/managers/game_manager.h"

#include <utility>

#include "action/actor_character_data.h"
#include "action/generic_spawner.h"
#include "action/quarn_actor.h"
#include "engine/core/application.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/fx/camera.h"
#include "engine/fx/screen.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_events.h"
#include "foundation/timers/game_objective.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "game/player_controller.h"

namespace SolvaneGames::Managers {

using Events::GameEvents;
using KORVEX::Actors::QuarnActor;

void GameManager::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("GameTimeExpired", &GameManager::GameTimeExpired);
}

void GameManager::Awake() {
  if (lockFrameRate) LockFrameRate();
  GameEvents::Gameplay::changeGameState.Add(*this, &GameManager::OnGameStateChanged);
  GameEvents::Gameplay::gameOver.Add(*this, &GameManager::OnGameOver);
  GameEvents::Gameplay::pauseGame.Add(*this, &GameManager::OnPauseGame);
  ActorEvents::actorKilled.Add(*this, &GameManager::OnActorKilled);
  GameEvents::Player::playerKilled.Add(*this, &GameManager::OnPlayerKilled);
  playerControler = engine::FindObjectOfType<PlayerController>();
  playerManager = engine::FindObjectOfType<PlayerManager>();
  uiManager = engine::FindObjectOfType<UIManager>();
}

void GameManager::LockFrameRate() const {
  // A sync count of 1 on a 60 Hz screen gives 60 frames a second, and a count of 2 at 120 Hz gives
  // 120 / 2 = 60. At other refresh rates the count stays as it was.
  switch (engine::Screen::currentResolution().refreshRate) {
    case 60:
      engine::Application::SetVSyncCount(1);
      break;
    case 120:
      engine::Application::SetVSyncCount(2);
      break;
    default:
      break;
  }
  engine::Application::SetTargetFrameRate(targetFrameRate);
}

void GameManager::Update() { CompleteObjectives(); }

void GameManager::Initialize() {
  // Ends the routines this manager still has running, so none left from an earlier round acts on
  // the new one.
  StopAllRoutines();
  mainCamera = engine::Camera::main();
  SpawnPlayerCharacter();
  // Set directly, because a free-cursor round raises no state change below and so would not get
  // its time scale from OnGameStateChanged.
  engine::Time::SetTimeScale(1.0f);
  InitializeObjectives();
  // Raised before the change to RUNNING, so the round's start is announced while the earlier state
  // is still stored.
  GameEvents::Gameplay::startNewGame.Raise();
  if (currentGameState_ != GameState::RUNNING_WITH_CURSOR) {
    GameEvents::Gameplay::changeGameState.Raise(GameState::RUNNING);
  }
  // The mirror moves only while a UI manager hears the change, and a free-cursor round raises
  // none: an earlier round's game over must not read as this round's.
  UIManager::currentGameState = currentGameState_;
}

void GameManager::InitializeObjectives() {
  for (const auto& objective : objectives) {
    if (objective) objective->owner = this;
  }
}

void GameManager::CompleteObjectives() {
  // Walking from the back keeps an erase from shifting entries not yet visited: with slots 0, 1
  // and 2 and slot 1 finished, the erase moves 2 into slot 1, and the walk goes on at 0.
  for (auto index = objectives.size(); index-- > 0;) {
    // The copied pointer keeps the objective alive while its completion call runs, whatever
    // happens to the list's own pointer.
    const std::shared_ptr<GameObjective> objective = objectives[index];
    // Empty slots are passed over and stay in the list.
    if (!objective || !objective->objectiveIsComplete) continue;
    objective->ObjectiveComplete(objective->objectiveSuccess);
    objectives.erase(objectives.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

// Unlike Initialize, this raises neither `startNewGame` nor a state change itself, and it leaves
// running routines and `mainCamera` alone.
void GameManager::StartNewRound() {
  SpawnPlayerCharacter();
  engine::Time::SetTimeScale(1.0f);
  InitializeObjectives();
}

void GameManager::StartNewGame() {
  // The score is cleared before the spawn, on the character the player manager holds at that
  // moment; each link is tested because any of them may be unset.
  if (playerManager && playerManager->actor && playerManager->actor->character) {
    playerManager->actor->character->score = 0;
  }
  SpawnPlayerCharacter();
}

void GameManager::ExitToMain() { ExitToScene(mainMenuSceneIndex); }

void GameManager::ExitToLogin() { ExitToScene(loginSceneIndex); }

void GameManager::ExitToScene(int buildIndex) {
  // The UI manager's whole object goes, with everything attached to it, before the load is
  // requested.
  if (uiManager) engine::Destroy(uiManager->sceneObject());
  KORVEX::SceneEvents::loadSceneByIndex.Raise(buildIndex);
}

void GameManager::ExitDemoMode() { engine::Destroy(sceneObject()); }

void GameManager::LoadMainMenuScene() { GameEvents::Scene::loadMainMenuScene.Raise(); }

void GameManager::OnEventPlayerCharacterIsDead() { GameEvents::UI::spawnGameOverScreen.Raise(); }

void GameManager::EnableSpawnpoints(bool value) {
  for (const auto& spawner : engine::FindObjectsOfType<GenericSpawner>()) spawner->SetEnabled(value);
}

void GameManager::EnableComponent(const engine::Ref<engine::Behaviour>& component) { component->SetEnabled(true); }

void GameManager::DisableComponent(const engine::Ref<engine::Behaviour>& component) { component->SetEnabled(false); }

void GameManager::EnableObjectComponent(const engine::Ref<engine::Behaviour>& component, bool value) {
  component->SetEnabled(value);
}

void GameManager::EnableObject(const engine::Ref<engine::SceneObject>& object) { object->SetActive(true); }

void GameManager::DisableObject(const engine::Ref<engine::SceneObject>& object) { object->SetActive(false); }

void GameManager::EnableSceneObject(const engine::Ref<engine::SceneObject>& object, bool value) {
  object->SetActive(value);
}

// Each call adds one frame's time, so calling it twice in a frame counts that frame double.
void GameManager::UpdateTimePlayed() { timePlayedThisRound += engine::Time::deltaTime(); }

void GameManager::OnGameStateChanged(GameState state) {
  if (logDebugInfo) engine::Log::Info("Change GameState => {0}", GameStateName(state));
  // Requested before the state is stored: the profile saves on every change.
  GameEvents::Player::savePlayerData.Raise();
  currentGameState_ = state;
  engine::Time::SetTimeScale(TimeScaleFor(state));
}

void GameManager::OnPauseGame(bool paused) {
  // A round that is over stays over; a second press while paused changes nothing.
  if (currentGameState_ == GameState::GAMEOVER) return;
  if (paused) {
    if (stateBeforePause_) return;
    // Remembered before the raise, because the handler of that change overwrites
    // `currentGameState_` with PAUSED.
    stateBeforePause_ = currentGameState_;
    GameEvents::Gameplay::changeGameState.Raise(GameState::PAUSED);
  } else if (stateBeforePause_) {
    // Emptied as it is read, so a repeated unpause finds nothing to resume. A round paused in
    // RUNNING_WITH_CURSOR returns to that state, not to a fixed RUNNING.
    const GameState resumed = *std::exchange(stateBeforePause_, std::nullopt);
    GameEvents::Gameplay::changeGameState.Raise(resumed);
  }
}

void GameManager::OnGameOver() {
  // A repeated request while the round is over is dropped, so listeners do not hear the change to
  // GAMEOVER again.
  if (currentGameState_ == GameState::GAMEOVER) return;
  GameEvents::Gameplay::changeGameState.Raise(GameState::GAMEOVER);
}

void GameManager::OnActorKilled(engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor> /*killer*/) {
  // The killer is not looked at: the death of any actor with character data pays, unless it is a
  // player character.
  if (!victim || victim->isPlayerCharacter() || !victim->character) return;
  // The same amount goes to both channels: a victim carrying 25 raises the credits by 25 and the
  // action earnings by 25.
  const std::int32_t premiumCurrency = victim->character->premiumCurrency;
  GameEvents::Player::playerCreditsIncrease.Raise(premiumCurrency);
  GameEvents::Gameplay::increaseActionEarnings.Raise(premiumCurrency);
}

void GameManager::OnPlayerKilled() {
  // The player's own actor ends the round itself once no life is left.
  const bool playerActorAnswers = playerManager && playerManager->actor && playerManager->actor->isPlayerCharacter();
  if (playerActorAnswers || UIManager::currentGameState.get() == GameState::GAMEOVER) return;
  // Comes back to OnGameOver through the subscription made in Awake, which then requests the state
  // change.
  GameEvents::Gameplay::gameOver.Raise();
}

}  // namespace SolvaneGames::Managers
