/*
 * Maps a game state to its display name and to a time factor of 1 or 0.
 */
#include "foundation/events/game_state.h"

std::string GameStateName(GameState state) {
  switch (state) {
    case GameState::PREGAME:
      return "PREGAME";
    case GameState::PAUSED:
      return "PAUSED";
    case GameState::RUNNING:
      return "RUNNING";
    case GameState::RUNNING_WITH_CURSOR:
      return "RUNNING_WITH_CURSOR";
    case GameState::UIACTIVE:
      return "UIACTIVE";
    case GameState::GAMEOVER:
      return "GAMEOVER";
  }
  // The switch has no default, so a value such as 9 cast to the enum lands here and gives "9".
  return std::to_string(static_cast<std::int32_t>(state));
}

float TimeScaleFor(GameState state) {
  switch (state) {
    case GameState::RUNNING:
    case GameState::RUNNING_WITH_CURSOR:
    case GameState::GAMEOVER:
      return 1.0f;
    // A state added later stays at 0 until it is listed above.
    default:
      return 0.0f;
  }
}
