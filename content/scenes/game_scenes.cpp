/*
 * Puts together the splash, login, main menu and game scenes by creating named objects, adding
 * components and passing references between them. The main menu and game scenes share one way of
 * setting up the UI manager. In the game scene a single game manager is handed to the slot HUD,
 * the round start and the slots launcher, so all three work on the same one. Build order matters
 * there, because some steps take what an earlier one made or look it up in the scene.
 */
#include "content/scenes/game_scenes.h"

#include "action/game_over_trigger.h"
#include "backend/drennic_manager.h"
#include "content/build_list.h"
#include "content/scenes/action_arena.h"
#include "content/scenes/action_hud.h"
#include "content/scenes/game_chance_games.h"
#include "content/scenes/game_music.h"
#include "content/scenes/game_scene_rig.h"
#include "content/scenes/game_slot_hud.h"
#include "content/scenes/game_slot_machine.h"
#include "content/scenes/game_slots_launcher.h"
#include "content/scenes/round_start.h"
#include "content/scenes/splash_canvas.h"
#include "content/templates/menu_templates.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/settings/online_services.h"
#include "foundation/ui/canvas_group_transition.h"
#include "game/gameplay/game_difficulty.h"
#include "game/input/input_controller.h"
#include "game/localization/localization_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/ui_manager.h"
#include "game/settings/music_volume_audio_manager.h"

namespace content {
namespace {

using SolvaneGames::Managers::GameManager;
using SolvaneGames::Managers::UIManager;

}  // namespace

// Answers the manager so that a caller can add what only its own scene needs, as the game scene
// does with the game-over screen.
UIManager& AddUIManager(engine::Scene& scene, const GameTemplates& templates) {
  auto& uiManager = scene.CreateObject("_UIManager").AddComponent<UIManager>();
  uiManager.sceneLoaderPrefab = templates.sceneLoader;
  uiManager.playerManagerPrefab = templates.playerManagers;
  uiManager.mainMenuPrefab = templates.mainMenu;
  uiManager.iapCanvasPrefab = templates.purchaseCanvas;
  UseRewardsTemplates(uiManager, templates.rewards);
  UseShellTemplates(uiManager, templates.shell);
  return uiManager;
}

namespace {

// The trigger is given both things it works with: the fade of the HUD built here and a notice
// canvas that starts switched off, so the notice stays unseen until something activates it.
void AddGameOverTrigger(engine::Scene& scene, const GameTemplates& templates) {
  CanvasGroupTransition& hudFade = BuildActionHud(scene, templates.hud);
  engine::SceneObject& notice = scene.CreateObject("DeathNotice");
  notice.AddComponent<engine::Canvas>();
  notice.SetActive(false);
  auto& trigger = scene.CreateObject("_GameOverTrigger").AddComponent<GameOverTrigger>();
  trigger.actionUIFadeout = hudFade;
  trigger.deathNoticeScreen = notice;
}

}  // namespace

// The online services come up here and stay for the whole run.
void BuildSplashScene(engine::Scene& scene, const Deployment& deployment) {
  // The loader comes first because the splash takes a reference to it.
  KORVEX::SceneLoader& loader = BuildSceneLoader(scene.CreateObject("_SceneLoader"));
  BuildSplash(scene.CreateObject("Splash"), loader);
  scene.CreateObject("_Localization").AddComponent<LocalizationManager>();
  engine::SceneObject& services = scene.CreateObject("_OnlineServices");
  // Inactive while its fields are set, so that the component wakes with the persistence flag and
  // the gateway host already in place.
  services.SetActive(false);
  auto& online = services.AddComponent<KORVEX::Settings::OnlineServices>();
  online.persistThruSceneChange = true;
  online.purchaseGatewayHost = deployment.purchaseGatewayHost;
  services.SetActive(true);
}

// The backend client comes after the login manager, which it looks up when it is created.
void BuildLoginScene(engine::Scene& scene, const Deployment& deployment, const GameTemplates& templates) {
  BuildPlayerManagers(scene.CreateObject("_PlayerManagers"), deployment, templates);
  scene.CreateObject("_DrennicManager").AddComponent<Drennic::DrennicManager>(deployment.backend);
}

void BuildMainMenuScene(engine::Scene& scene, const GameTemplates& templates) {
  AddUIManager(scene, templates);
  BuildMainMenu(scene.CreateObject("MainMenu"), templates.menus);
  scene.CreateObject("_MusicVolume").AddComponent<Music_Volume_AudioManger>().Mixer = templates.musicMixer;
}

void BuildGameScene(engine::Scene& scene, const GameTemplates& templates) {
  // Only this scene's manager gets the game-over screen; the main menu's is left without one.
  AddUIManager(scene, templates).gameOverScreenPrefab = templates.action.gameOverScreen;
  auto& gameManager = scene.CreateObject("_GameManager").AddComponent<GameManager>();
  // The slots launcher's template game manager is given the same two indices, so a change here
  // belongs there too.
  gameManager.loginSceneIndex = kLoginScene;
  gameManager.mainMenuSceneIndex = kMainMenuScene;
  engine::SceneObject& camera = scene.CreateObject("MainCamera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  // The rig needs the finished main camera, and the focus target it answers is what the arena is
  // built around further down.
  engine::SceneObject& player = BuildOrbitCamera(scene, camera);
  BuildWindowSystem(scene, templates.windows);
  scene.CreateObject("_Input").AddComponent<SolvaneGames::InputController>();
  scene.CreateObject("_Difficulty").AddComponent<GameDifficulty>();
  AddGameOverTrigger(scene, templates);
  AddGameMusic(scene);
  // The machine has to be in the scene before the HUD is built: the HUD finds it by name among the
  // root objects and adds nothing when it is missing.
  BindChanceGames(scene, BuildGameSlotMachine());
  BuildGameSlotHud(scene, gameManager);
  StartRoundOnLoad(scene, gameManager);
  BuildActionArena(scene, templates.action, player);
  BuildSlotsLauncher(scene, gameManager);
}

}  // namespace content
