/*
 * Sets up two independent parts of a scene: a camera rig focused on the player, and the window
 * system with a greeting at the slot floor's entrance. The camera part also creates the player
 * object and returns it for the caller to build on. The window part puts the pool and the manager
 * under one canvas.
 */
#include "content/scenes/game_scene_rig.h"

#include "engine/core/instantiate.h"
#include "engine/fx/camera_brain.h"
#include "engine/fx/virtual_camera.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "foundation/camera/uber_camera.h"
#include "foundation/camera/uber_camera_motor.h"
#include "foundation/camera/virtual_camera_shake.h"
#include "foundation/windows/window.h"
#include "foundation/windows/window_manager.h"
#include "foundation/windows/window_pool.h"

namespace content {

engine::SceneObject& BuildOrbitCamera(engine::Scene& scene, engine::SceneObject& mainCamera) {
  // The brain goes on the real camera and the virtual camera on the rig, so the view is steered
  // through the rig and not by moving the main camera.
  mainCamera.AddComponent<engine::CameraBrain>();
  // Created before the rig, whose motor needs this transform as its focus; it gets only a tag
  // here.
  engine::SceneObject& player = scene.CreateObject("Player");
  player.SetTag("Player");
  engine::SceneObject& rig = scene.CreateObject("OrbitCamera");
  rig.AddComponent<engine::VirtualCamera>();
  rig.AddComponent<KORVEX::VirtualCameraShake>();
  rig.AddComponent<KORVEX::UberCamera::UberCamera>();
  rig.AddComponent<KORVEX::UberCamera::UberCameraMotor>().target._focusTarget = player.transform();
  return player;
}

void BuildWindowSystem(engine::Scene& scene, const WindowTemplates& templates) {
  engine::SceneObject& canvas = scene.CreateObject("WindowCanvas");
  canvas.AddComponent<engine::Canvas>();
  // The pool and its templates are in place before the manager is created.
  engine::SceneObject& pool = engine::CreateObject("_WindowPool", canvas.transform());
  pool.AddComponent<KORVEX::UI::Windows::WindowPool>()._poolTemplates = {templates.rootMenu, templates.popup};
  engine::CreateObject("_WindowManager", canvas.transform()).AddComponent<KORVEX::UI::Windows::WindowManager>();

  engine::SceneObject& entrance = scene.CreateObject("SlotFloorEntrance");
  entrance.transform().SetPosition({0.0f, 0.0f, 20.0f});
  // A trigger reports what enters it without blocking the way.
  entrance.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  auto& greeting = entrance.AddComponent<KORVEX::UI::Windows::PopupWindowTrigger>();
  greeting.windowTitle = "Slot floor";
  greeting.popupMessage = "Step up to a machine to play.";
}

}  // namespace content
