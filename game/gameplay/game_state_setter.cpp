/*
 * Raises changeGameState with the configured state when the component is enabled, started or
 * disabled, as its flags ask. OnEnable can also subscribe to a button, and OnDisable removes that
 * subscription.
 */
#include "game/gameplay/game_state_setter.h"

#include "engine/core/log.h"
#include "foundation/events/game_events.h"

using SolvaneGames::Events::GameEvents;

void GameStateSetter::RegisterMembers(engine::MemberTable& table) {
  // SetGameState is overloaded, so the cast picks the form without parameters; the integer form is
  // reached through SetGameStateByIndex.
  table.RegisterMessage("SetGameState", static_cast<void (GameStateSetter::*)()>(&GameStateSetter::SetGameState));
  table.RegisterMessage("SetGameStateByIndex", &GameStateSetter::SetGameStateByIndex);
}

void GameStateSetter::OnEnable() {
  if (listenForButtonClick) {
    if (!button) button = GetComponent<engine::Button>();
    if (!button) {
      engine::Log::Error("Cannot locate Button to listen for!\r\nExiting...");
      // Returning here also skips the setOnEnable step below.
      return;
    }
    button->onClick.AddListener(*this, &GameStateSetter::OnButtonClick);
  }
  if (setOnEnable) SetGameState();
}

void GameStateSetter::Start() {
  if (setOnStart) SetGameState();
}

void GameStateSetter::OnDisable() {
  if (setOnDisable) SetGameState();
  // Without this, each disable and enable would add another click listener.
  if (button) button->onClick.RemoveListener(*this, &GameStateSetter::OnButtonClick);
}

void GameStateSetter::SetGameState() {
  if (logDebugInfo) engine::Log::Info("Changing GameState => {0}", GameStateName(gameState));
  GameEvents::Gameplay::changeGameState.Raise(gameState);
}

void GameStateSetter::SetGameState(std::int32_t gameStateIndex) {
  // The cast has no range check, so a number that names no GameState reaches the listeners
  // unchanged.
  GameEvents::Gameplay::changeGameState.Raise(static_cast<GameState>(gameStateIndex));
}
