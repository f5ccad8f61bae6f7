#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "scripting/core/singleton.h"
#include "scripting/core/velmora_pointer_input_module.h"

namespace Velmora::Core {

// The pointer set-up the framework's scenes need: one event system with its pointer input module
// on the manager's object, which outlives scene loads, and a physics raycaster on the
// camera marked by the camera hook (marking the main camera, else any camera, when none is), so
// pointer events reach colliders as they reach UI elements. A scene's own event systems give way:
// when it is made and after every scene load, the first-selected object of the scene's event
// system passes to the manager's (and is selected when the scene loads later) and the scene's are
// destroyed, so a scene without framework content that loads afterwards still gets its pointer
// events and its first selection.
class EventSystemManager final : public Singleton<EventSystemManager> {
  ENGINE_COMPONENT(EventSystemManager)

 public:
  engine::Ref<VelmoraPointerInputModule> inputModule;

  // Whether the object under that pointer, as of its last event, is a UI element (it has a
  // rectangle transform); false with no such object.
  bool IsPointerOverUI(int pointerId) const;
  // The object under that pointer as of its last event, or none.
  engine::Ref<engine::SceneObject> GetPointerGameObject(int pointerId) const;
  // Only makes sure the manager exists.
  void Wakeup() {}

 protected:
  void OnCreate() override;

 private:
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  // Destroys the event systems other than the manager's and answers the first-selected object of
  // the first that had one.
  engine::Ref<engine::SceneObject> TakeOverSceneEventSystems();
  void RequireInit();
};

}  // namespace Velmora::Core
