/*
 * A kill and a gameOver meet in one routine handle: a qualifying kill starts the countdown held in
 * pending_, and a gameOver from anywhere stops it.
 */
#include "action/game_over_trigger.h"

#include "action/quarn_actor.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/managers/ui_manager.h"

namespace {

using KORVEX::Actors::QuarnActor;
using SolvaneGames::Events::GameEvents;

bool GameIsOver() { return SolvaneGames::Managers::UIManager::currentGameState.get() == GameState::GAMEOVER; }

}  // namespace

void GameOverTrigger::Awake() {
  ActorEvents::actorKilled.Add(*this, &GameOverTrigger::OnActorKilled);
  GameEvents::Gameplay::gameOver.Add(*this, &GameOverTrigger::OnGameOver);
}

void GameOverTrigger::OnDestroy() {
  ActorEvents::actorKilled.Remove(*this, &GameOverTrigger::OnActorKilled);
  GameEvents::Gameplay::gameOver.Remove(*this, &GameOverTrigger::OnGameOver);
}

void GameOverTrigger::OnActorKilled(engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor> /*killer*/) {
  if (!victim || !victim->isPlayerCharacter() || victim->RespawnsAfterDeath()) return;
  if (actionUIFadeout) actionUIFadeout->SetEnabled(true);
  if (deathNoticeScreen) deathNoticeScreen->SetActive(true);
  // A second qualifying kill while the countdown runs does not restart it, so the delay counts
  // from the first one. With the default delay, kills at 0 and 2 seconds still raise gameOver at
  // 3.
  if (!GameIsOver() && !pending_.IsRunning()) pending_ = StartRoutine(RaiseGameOverLater());
}

// Stopping from inside the routine's own step, when it raised the gameOver, is safe.
void GameOverTrigger::OnGameOver() { StopRoutine(pending_); }

engine::Routine GameOverTrigger::RaiseGameOverLater() {
  co_await engine::Seconds(gameOverDelay);
  // The state is read again because the game may have ended during the wait.
  if (!GameIsOver()) GameEvents::Gameplay::gameOver.Raise();
}
