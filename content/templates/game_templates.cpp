#include "content/templates/game_templates.h"

#include "content/build_list.h"
#include "content/scenes/login_canvas.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/instantiate.h"
#include "engine/ui/canvas.h"
#include "foundation/scenes/scene_loader.h"
#include "game/dialogs/message_dialog_manager.h"
#include "game/dialogs/message_dialog_template.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/menus/main_menu.h"
#include "game/player_info.h"

namespace content {

void BuildSceneLoader(engine::SceneObject& root, bool loadLoginOnStart) {
  auto& loader = root.AddComponent<KORVEX::SceneLoader>();
  // The loader's start scene is the login scene: the road to the menu goes through the login.
  loader.mainMenuSceneIndex = loadLoginOnStart ? kLoginScene : kMainMenuScene;
  loader.loadMainMenuOnStart = loadLoginOnStart;
  loader.loginSceneIndex = kLoginScene;
}

void BuildPlayerManagers(engine::SceneObject& root, const Deployment& deployment,
                         const engine::Ref<engine::SceneObject>& messageDialog) {
  auto& playerManager = root.AddComponent<SolvaneGames::Managers::PlayerManager>();
  playerManager.playerInfo = root.AddComponent<SolvaneGames::PlayerInfo>();
  auto& userManager = root.AddComponent<UserManager>();
  userManager.menuSceneIndex = kMainMenuScene;
  if (!deployment.backend.guestUsername.empty()) userManager.GuestUsername = deployment.backend.guestUsername;
  userManager.GuestPassword = deployment.backend.guestPassword;
  root.AddComponent<MessageDialogManager>().messageDialogCanvasPrefab = messageDialog;
  BuildLoginCanvas(root, userManager);
}

void BuildMainMenu(engine::SceneObject& root) {
  auto& menu = root.AddComponent<MainMenu>();
  menu.MainMenuCanvas = root.AddComponent<engine::Canvas>();
  menu.startButton = ui::Child(root, "StartButton").AddComponent<engine::Button>();
  menu.continueButton = ui::Child(root, "ContinueButton", false).AddComponent<engine::Button>();
  menu.leaderboardLoadingQue = ui::Child(root, "LeaderboardLoading", false);
  menu.leaderboardEntryContainer = ui::Child(root, "LeaderboardEntries");
}

GameTemplates CreateGameTemplates(const Deployment& deployment) {
  GameTemplates templates;
  templates.sceneLoader =
      engine::CreateTemplate("_SceneLoader", [](engine::SceneObject& root) { BuildSceneLoader(root, false); });
  templates.messageDialog = engine::CreateTemplate("_DialogMessageCanvas", &BuildMessageDialogTemplate);
  templates.playerManagers = engine::CreateTemplate("_PlayerManagers", [&](engine::SceneObject& root) {
    BuildPlayerManagers(root, deployment, templates.messageDialog);
  });
  templates.mainMenu = engine::CreateTemplate("MainMenu", &BuildMainMenu);
  return templates;
}

}  // namespace content
