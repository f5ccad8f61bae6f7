/*
 * Keeps one event system and one camera raycaster working across scene loads. OnCreate takes over
 * what the scene already has, adds the manager's own module and then listens for loads;
 * OnSceneLoaded repeats the takeover for each new scene. Both end in RequireInit, since the marked
 * camera may have gone with its scene.
 */
#include "scripting/core/event_system_manager.h"

#include "engine/core/find.h"
#include "engine/fx/camera.h"
#include "engine/ui/physics_raycaster.h"
#include "scripting/core/hooks/hook_camera.h"

namespace Velmora::Core {
namespace {

// The object tagged "MainCamera", else any camera's object, else none.
engine::Ref<engine::SceneObject> SomeCamera() {
  if (engine::Ref<engine::SceneObject> tagged = engine::FindWithTag("MainCamera")) return tagged;
  const engine::Ref<engine::Camera> any = engine::FindObjectOfType<engine::Camera>();
  return any ? engine::Ref<engine::SceneObject>(any->sceneObject()) : engine::Ref<engine::SceneObject>();
}

}  // namespace

bool EventSystemManager::IsPointerOverUI(int pointerId) const {
  return inputModule && inputModule->IsPointerOverUI(pointerId);
}

engine::Ref<engine::SceneObject> EventSystemManager::GetPointerGameObject(int pointerId) const {
  return inputModule ? inputModule->GameObjectUnderPointer(pointerId) : engine::Ref<engine::SceneObject>();
}

void EventSystemManager::OnCreate() {
  // Must come before the manager's module is added: inputModule is still empty here, so a module
  // already present would not be spared by the takeover.
  const engine::Ref<engine::SceneObject> firstSelected = TakeOverSceneEventSystems();
  inputModule = sceneObject().AddComponent<VelmoraPointerInputModule>();
  inputModule->firstSelectedGameObject = firstSelected;
  engine::SceneManager::sceneLoaded.Add(*this, &EventSystemManager::OnSceneLoaded);
  RequireInit();
}

void EventSystemManager::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
  // A scene that names no first object leaves the manager's present selection as it is.
  if (const engine::Ref<engine::SceneObject> firstSelected = TakeOverSceneEventSystems();
      firstSelected && inputModule) {
    inputModule->firstSelectedGameObject = firstSelected;
    inputModule->SetSelectedGameObject(firstSelected);
  }
  RequireInit();
}

engine::Ref<engine::SceneObject> EventSystemManager::TakeOverSceneEventSystems() {
  engine::Ref<engine::SceneObject> firstSelected;
  for (const engine::Ref<engine::EventSystem>& other : engine::FindObjectsOfType<engine::EventSystem>(true)) {
    // Spares the manager's own module, which the search finds too; without this test each scene
    // load would destroy it.
    if (other.get() == inputModule.get()) continue;
    if (!firstSelected) firstSelected = other->firstSelectedGameObject;
    // Disabled at once, so the manager's is the current one from now on.
    other->SetEnabled(false);
    engine::Destroy(*other);
  }
  return firstSelected;
}

void EventSystemManager::RequireInit() {
  if (!Hooks::HookCamera::Instance()) {
    if (const engine::Ref<engine::SceneObject> camera = SomeCamera()) camera->AddComponent<Hooks::HookCamera>();
  }
  // Read again because a hook added just above becomes the Instance in its Awake; with no camera
  // at all it stays absent and no raycaster is added.
  if (const engine::Ref<Hooks::HookCamera> hook = Hooks::HookCamera::Instance()) {
    if (!hook->Get<engine::PhysicsRaycaster>()) hook->sceneObject().AddComponent<engine::PhysicsRaycaster>();
  }
}

}  // namespace Velmora::Core
