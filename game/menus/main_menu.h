#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

class UserManager;
namespace SolvaneGames::Managers {
class GameManager;
}

// The main menu: start or continue by the game state, the betting panel the start button
// opens, and the leaderboard it hands to the login manager. Its behaviour comes with the menu
// screens; the UI manager makes and removes it.
class MainMenu : public engine::Behaviour {
  ENGINE_COMPONENT(MainMenu)

 public:
  engine::Ref<engine::Canvas> MainMenuCanvas;
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::SceneObject> bettingPanelPrefab;
  engine::Ref<engine::SceneObject> leaderboardLoadingQue;
  engine::Ref<engine::SceneObject> leaderboardEntryTemplate;
  engine::Ref<engine::SceneObject> leaderboardEntryContainer;
  engine::Ref<UserManager> userManager;
  engine::Ref<SolvaneGames::Managers::GameManager> gameManager;
};
