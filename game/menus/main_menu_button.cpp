/*
 * Hooks the click in Awake and picks one of two routes by `_transitionType`, both carried out by
 * raising events.
 */
#include "game/menus/main_menu_button.h"

#include "foundation/events/game_events.h"
#include "foundation/scenes/scene_events.h"

namespace SolvaneGames {

using Events::GameEvents;

void MainMenuButton::Awake() {
  _button = GetComponent<engine::Button>();
  if (_button) _button->onClick.AddListener(*this, &MainMenuButton::OnButtonDown);
}

void MainMenuButton::OnButtonDown() {
  if (_transitionType == TransitionType::Spawn) {
    GameEvents::UI::spawnMainMenuScreen.Raise();
  } else if (_mainMenuSceneIndex >= 0) {
    // The save is raised before the load; with the default index of -1 neither is raised.
    GameEvents::Player::savePlayerCharacter.Raise();
    KORVEX::SceneEvents::loadSceneByIndex.Raise(_mainMenuSceneIndex);
  }
}

}  // namespace SolvaneGames
