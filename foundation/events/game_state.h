#pragma once

#include <cstdint>
#include <string>

// The game's global state; it changes only through GameEvents::Gameplay::changeGameState.
enum class GameState : std::int32_t {
  PREGAME = 0,
  PAUSED = 1,
  RUNNING = 2,
  RUNNING_WITH_CURSOR = 3,
  UIACTIVE = 4,
  GAMEOVER = 5,
};

// The state's name; a value outside the enumeration reads as its number.
std::string GameStateName(GameState state);

// 1 while play runs (RUNNING, RUNNING_WITH_CURSOR, GAMEOVER), 0 for every other value.
float TimeScaleFor(GameState state);
