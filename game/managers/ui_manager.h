#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/static_reset.h"
#include "game/game_state.h"

namespace SolvaneGames::Managers {

// The scene's UI manager: mirrors the game state for every component that reads it.
class UIManager : public engine::Behaviour {
  ENGINE_COMPONENT(UIManager)

 public:
  // The last state any UI manager heard; it outlives them and a new one starts from it.
  static inline engine::Resettable<GameState> currentGameState{GameState::PREGAME};

  GameState gameState() const { return currentGameState_; }

  // Subscribes once; destroyed managers are skipped by the channel.
  void Awake() override;

 private:
  // Sets the time scale for PAUSED (0) and the running states (1); leaves it to the game
  // manager for the others.
  void GameStateChanged(GameState state);

  GameState currentGameState_ = GameState::PREGAME;
};

}  // namespace SolvaneGames::Managers
