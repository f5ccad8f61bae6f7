/*
 * Invokes the first-focus button's click listeners at Start, then picks between the two game
 * buttons every frame from the shared game state.
 */
#include "game/menus/main_menu_canvas.h"

#include "game/managers/ui_manager.h"

namespace SolvaneGames {

void MainMenuCanvas::Start() {
  if (_firstFocusButton) _firstFocusButton->onClick.Invoke();
}

void MainMenuCanvas::Update() {
  // One remaining button is enough to keep updating, even `_firstFocusButton`, which Update never
  // changes.
  if (!_firstFocusButton && !_newGameButton && !_continueGameButton) {
    SetEnabled(false);
    return;
  }
  const bool beforeRound = Managers::UIManager::currentGameState.get() == GameState::PREGAME;
  if (_newGameButton) _newGameButton->sceneObject().SetActive(beforeRound);
  if (_continueGameButton) _continueGameButton->sceneObject().SetActive(!beforeRound);
}

}  // namespace SolvaneGames
