#include "content/scenes/game_slots_launcher.h"

#include <memory>

#include "casino/slots/slots_camera.h"
#include "casino/slots/spindrel_wrapper.h"
#include "content/build_list.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/fx/render_texture.h"
#include "engine/reset/static_reset.h"
#include "engine/ui/canvas.h"
#include "game/managers/game_manager.h"

namespace content {
namespace {

using SolvaneGames::Managers::GameManager;

// Where the slots camera looks at the machine from, in front of its reels.
constexpr engine::Vector3 kSlotsView{0.0f, 0.0f, -10.0f};
constexpr int kSlotsTextureSize = 256;

struct LauncherTemplates {
  engine::Ref<engine::SceneObject> gameManager;
  engine::Ref<engine::SceneObject> actionCanvas;
};

// One pair for the run, so that loading the scene again makes no new templates.
const LauncherTemplates& Templates() {
  static engine::Resettable<LauncherTemplates> made;
  LauncherTemplates& templates = made.get();
  if (!templates.gameManager) {
    templates.gameManager = engine::CreateTemplate("GameManager", [](engine::SceneObject& root) {
      // Inactive, so that the copy is named before it wakes.
      root.SetActive(false);
      auto& manager = root.AddComponent<GameManager>();
      manager.loginSceneIndex = kLoginScene;
      manager.mainMenuSceneIndex = kMainMenuScene;
    });
    templates.actionCanvas =
        engine::CreateTemplate("ActionCanvas", [](engine::SceneObject& root) { root.AddComponent<engine::Canvas>(); });
  }
  return templates;
}

void BuildSlotsCamera(engine::Scene& scene) {
  engine::SceneObject& object = scene.CreateObject("SlotsCamera");
  object.SetActive(false);
  object.transform().SetLocalPosition(kSlotsView);
  auto& camera = object.AddComponent<engine::Camera>();
  // Under the main camera, which draws the screen after it.
  camera.depth = -1.0f;
  auto& slots = object.AddComponent<SlotsCamera>();
  slots.renderTexture = std::make_shared<engine::RenderTexture>(kSlotsTextureSize, kSlotsTextureSize, 24);
  slots.slotsBackground = engine::CreateObject("SlotsBackground", object.transform());
  slots.targetPosition = kSlotsView;
  object.SetActive(true);
}

}  // namespace

void BuildSlotsLauncher(engine::Scene& scene, GameManager& gameManager) {
  engine::SceneObject& object = scene.CreateObject("_SpindrelWrapper");
  object.SetActive(false);
  auto& wrapper = object.AddComponent<_SpindrelWrapper>();
  wrapper.gameManager = gameManager;
  wrapper.gameManagerPrefab = Templates().gameManager;
  wrapper.actionCanvasPrefab = Templates().actionCanvas;
  object.SetActive(true);
  BuildSlotsCamera(scene);
}

}  // namespace content
