#include "game/managers/ui_manager.h"

#include "engine/core/time.h"
#include "game/events/game_events.h"

namespace SolvaneGames::Managers {

using Events::GameEvents;

void UIManager::Awake() {
  GameEvents::Gameplay::changeGameState.Add(*this, &UIManager::GameStateChanged);
  currentGameState_ = currentGameState;
}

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
    default:
      break;
  }
}

}  // namespace SolvaneGames::Managers
