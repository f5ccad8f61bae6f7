/*
 * Builds the summary canvas with one menu button, which both finishes the round on the screen
 * component and carries the component for returning to the menu.
 */
#include "content/templates/round_summary_template.h"

#include "action/game_over_screen.h"
#include "content/build_list.h"
#include "content/scenes/ui_kit.h"
#include "engine/ui/canvas.h"
#include "game/menus/main_menu_button.h"

namespace content {

void BuildRoundSummary(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>();
  auto& screen = root.AddComponent<SolvaneGames::GameOverScreen>();
  engine::SceneObject& menuButton = ui::Child(root, "MainMenuButton");
  auto& button = menuButton.AddComponent<engine::Button>();
  ui::Label(menuButton, "Label", "Menu");
  button.onClick.Bind(screen, &SolvaneGames::GameOverScreen::FinishRound);
  // Takes the scene index from a named constant, so it is not repeated here.
  menuButton.AddComponent<SolvaneGames::MainMenuButton>()._mainMenuSceneIndex = kMainMenuScene;
}

}  // namespace content
