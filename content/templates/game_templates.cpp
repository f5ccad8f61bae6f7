/*
 * Builds the engine templates that scenes are later made from and gathers them in one
 * GameTemplates value. CreateGameTemplates fills that value step by step, and later steps read
 * what earlier ones stored, so the order of its assignments matters. The two builders for the
 * persistent objects attach components to a root they are given and wire them to one another, with
 * scene indexes from the build list and account settings from the deployment.
 */
#include "content/templates/game_templates.h"

#include "content/build_list.h"
#include "content/scenes/loading_screen.h"
#include "content/scenes/login_canvas.h"
#include "content/scenes/sound_channels.h"
#include "content/templates/purchase_canvas.h"
#include "content/templates/round_summary_template.h"
#include "engine/core/instantiate.h"
#include "foundation/scenes/scene_loader.h"
#include "game/dialogs/message_dialog_manager.h"
#include "game/dialogs/message_dialog_template.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player/populate_account_info.h"
#include "game/player_info.h"

namespace content {
namespace {

// Each call makes a separate mixer; CreateGameTemplates calls this once, and users share the
// result through its shared pointer.
std::shared_ptr<engine::AudioMixer> CreateMusicMixer() {
  auto mixer = engine::AudioMixer::Create("MusicAudioMixer");
  mixer->ExposeParameter("musicVolume", 0.0f);
  return mixer;
}

}  // namespace

// The scene indexes are set before BuildLoadingScreen receives the loader, so that step sees a
// configured one. The returned reference lets a caller go on setting up the same component.
KORVEX::SceneLoader& BuildSceneLoader(engine::SceneObject& root) {
  auto& loader = root.AddComponent<KORVEX::SceneLoader>();
  loader.mainMenuSceneIndex = kMainMenuScene;
  loader.loginSceneIndex = kLoginScene;
  BuildLoadingScreen(root, loader);
  return loader;
}

void BuildPlayerManagers(engine::SceneObject& root, const Deployment& deployment, const GameTemplates& templates) {
  auto& playerManager = root.AddComponent<SolvaneGames::Managers::PlayerManager>();
  auto& profile = root.AddComponent<SolvaneGames::PlayerInfo>();
  profile.audioMixer = templates.gameMixer;
  // The manager and the profile sit on the same root, and the manager refers to this very
  // component.
  playerManager.playerInfo = profile;
  auto& userManager = root.AddComponent<UserManager>();
  userManager.menuSceneIndex = kMainMenuScene;
  userManager.leaderboardId = deployment.leaderboardId;
  // An empty guest name leaves the user manager's own initial value in place.
  if (!deployment.backend.guestUsername.empty()) userManager.GuestUsername = deployment.backend.guestUsername;
  userManager.GuestPassword = deployment.backend.guestPassword;
  root.AddComponent<MessageDialogManager>().messageDialogCanvasPrefab = templates.messageDialog;
  BuildRewardsClient(root, deployment.rewards);
  BuildLoginCanvas(root, userManager);
  // Read after BuildLoginCanvas has worked on the user manager; keep this line below that call.
  root.AddComponent<PopulateAccountInfo>().updateAccountButton = userManager.updateUserButton;
}

// The mixer and the message dialog must be stored before the player managers are built, and the
// menus before the rewards and the main menu, because those builders copy the earlier fields.
GameTemplates CreateGameTemplates(const Deployment& deployment) {
  GameTemplates templates;
  templates.gameMixer = GameMixer();
  templates.musicMixer = CreateMusicMixer();
  templates.menus = CreateMenuTemplates();
  templates.hud = CreateHudTemplates();
  templates.action = CreateActionTemplates();
  templates.rewards = CreateRewardsTemplates(templates.menus);
  templates.windows = CreateWindowTemplates();
  templates.shell = CreateShellTemplates();
  // The lambda drops the reference that BuildSceneLoader returns, since a template builder has no
  // use for it.
  templates.sceneLoader =
      engine::CreateTemplate("_SceneLoader", [](engine::SceneObject& root) { BuildSceneLoader(root); });
  templates.messageDialog = engine::CreateTemplate("_DialogMessageCanvas", &BuildMessageDialogTemplate);
  templates.playerManagers = engine::CreateTemplate(
      "_PlayerManagers", [&](engine::SceneObject& root) { BuildPlayerManagers(root, deployment, templates); });
  templates.purchaseCanvas = engine::CreateTemplate("_IAPCanvas", &BuildPurchaseCanvas);
  templates.roundSummary = engine::CreateTemplate("RoundSummary", &BuildRoundSummary);
  templates.mainMenu =
      engine::CreateTemplate("MainMenu", [&](engine::SceneObject& root) { BuildMainMenu(root, templates.menus); });
  return templates;
}

}  // namespace content
