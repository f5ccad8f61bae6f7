#include "content/build_list.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "foundation/scenes/scene_loader.h"
#include "game/managers/game_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"

namespace content {
namespace {

using SolvaneGames::Managers::GameManager;
using SolvaneGames::Managers::PlayerManager;
using SolvaneGames::Managers::UIManager;

void BuildSplash(engine::Scene& scene) {
  auto& loader = scene.CreateObject("_SceneLoader").AddComponent<KORVEX::SceneLoader>();
  loader.mainMenuSceneIndex = kMainMenuScene;
  loader.loginSceneIndex = kLoginScene;
}

void BuildLogin(engine::Scene& scene) {
  engine::SceneObject& managers = scene.CreateObject("_PlayerManagers");
  auto& profile = managers.AddComponent<SolvaneGames::PlayerInfo>();
  managers.AddComponent<PlayerManager>().playerInfo = profile;
  managers.AddComponent<UserManager>().menuSceneIndex = kMainMenuScene;
}

void BuildMainMenu(engine::Scene& scene) { scene.CreateObject("_UIManager").AddComponent<UIManager>(); }

void BuildGame(engine::Scene& scene) {
  scene.CreateObject("_UIManager").AddComponent<UIManager>();
  auto& gameManager = scene.CreateObject("_GameManager").AddComponent<GameManager>();
  gameManager.loginSceneIndex = kLoginScene;
  gameManager.mainMenuSceneIndex = kMainMenuScene;
}

struct SceneEntry {
  BuildIndex index;
  std::string_view name;
  void (*build)(engine::Scene&);
};

constexpr std::array kScenes{
    SceneEntry{kSplashScene, "Splash", &BuildSplash},
    SceneEntry{kLoginScene, "Login", &BuildLogin},
    SceneEntry{kMainMenuScene, "MainMenu", &BuildMainMenu},
    SceneEntry{kGameScene, "Game", &BuildGame},
};

}  // namespace

void RegisterBuildList() {
  for (const SceneEntry& entry : kScenes) {
    const int index = engine::SceneManager::AddToBuildList(std::string(entry.name), entry.build);
    // The indices above are what every scene setting points at; a shifted list would load the
    // wrong scenes silently.
    if (index != entry.index) throw std::logic_error("the build list must be registered into an empty list");
  }
}

}  // namespace content
