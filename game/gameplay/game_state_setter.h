#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "foundation/events/game_state.h"

// Asks for a game-state change when it first runs, is enabled, is disabled or its button is
// clicked, as its settings say. The click is heard while it is enabled, once per enable.
class GameStateSetter : public engine::Behaviour {
  ENGINE_COMPONENT(GameStateSetter)

 public:
  // The button on its object unless set.
  engine::Ref<engine::Button> button;
  GameState gameState = GameState::PREGAME;
  bool logDebugInfo = true;
  bool listenForButtonClick = true;
  bool setOnStart = false;
  bool setOnEnable = false;
  bool setOnDisable = false;

  void SetGameState();
  // For controls that pass a number: no log line.
  void SetGameState(std::int32_t gameStateIndex);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void SetGameStateByIndex(std::int32_t gameStateIndex) { SetGameState(gameStateIndex); }
  void OnButtonClick() { SetGameState(); }
};
