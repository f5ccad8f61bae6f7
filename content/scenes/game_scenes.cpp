#include "content/scenes/game_scenes.h"

#include "backend/drennic_manager.h"
#include "content/build_list.h"
#include "engine/core/scene_object.h"
#include "game/localization/localization_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/ui_manager.h"

namespace content {
namespace {

using SolvaneGames::Managers::GameManager;
using SolvaneGames::Managers::UIManager;

UIManager& AddUIManager(engine::Scene& scene, const GameTemplates& templates) {
  auto& uiManager = scene.CreateObject("_UIManager").AddComponent<UIManager>();
  uiManager.sceneLoaderPrefab = templates.sceneLoader;
  uiManager.playerManagerPrefab = templates.playerManagers;
  uiManager.mainMenuPrefab = templates.mainMenu;
  return uiManager;
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
  BuildSceneLoader(scene.CreateObject("_SceneLoader"), true);
  scene.CreateObject("_Localization").AddComponent<LocalizationManager>();
}

// The backend client comes after the login manager, which it looks up when it is created.
void BuildLoginScene(engine::Scene& scene, const Deployment& deployment, const GameTemplates& templates) {
  BuildPlayerManagers(scene.CreateObject("_PlayerManagers"), deployment, templates.messageDialog);
  scene.CreateObject("_DrennicManager").AddComponent<Drennic::DrennicManager>(deployment.backend);
}

void BuildMainMenuScene(engine::Scene& scene, const GameTemplates& templates) {
  AddUIManager(scene, templates);
  BuildMainMenu(scene.CreateObject("MainMenu"));
}

void BuildGameScene(engine::Scene& scene, const GameTemplates& templates) {
  AddUIManager(scene, templates);
  auto& gameManager = scene.CreateObject("_GameManager").AddComponent<GameManager>();
  gameManager.loginSceneIndex = kLoginScene;
  gameManager.mainMenuSceneIndex = kMainMenuScene;
}

}  // namespace content
