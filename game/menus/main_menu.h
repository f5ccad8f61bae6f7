#pragma once

#include <cstdint>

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
// opens, and the leaderboard it hands to the login manager. It leaves its buttons alone until
// the backend client's manager exists.
class MainMenu : public engine::Behaviour {
  ENGINE_COMPONENT(MainMenu)

 public:
  // Its object carries the menu's opacity transition.
  engine::Ref<engine::Canvas> MainMenuCanvas;
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::SceneObject> bettingPanelPrefab;
  engine::Ref<engine::SceneObject> leaderboardLoadingQue;
  engine::Ref<engine::SceneObject> leaderboardEntryTemplate;
  engine::Ref<engine::SceneObject> leaderboardEntryContainer;
  // Found when the menu is created; the game manager may be absent.
  engine::Ref<UserManager> userManager;
  engine::Ref<SolvaneGames::Managers::GameManager> gameManager;

  // Without a live game manager, or while its state is PREGAME.
  bool NewGameMayStart() const;
  // Each click while a new game may start opens one more betting panel under the menu.
  void StartGameButtonClick();
  // Enables the menu canvas's opacity transition, which runs it from its start.
  void HideMainMenu();
  void ShowMainMenu();
  // Hands the menu's loading indicator, row template and row container to the login manager and
  // has it load the leaderboard `delay` seconds of real time later.
  void ShowLeaderboard(std::int32_t delay);

  void Awake() override;
  void Update() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
};
