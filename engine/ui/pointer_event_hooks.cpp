/*
 * Finds or adds an object's hooks, so repeated calls share one component and its callback lists.
 */
#include "engine/ui/pointer_event_hooks.h"

#include "engine/core/scene_object.h"

namespace engine {

PointerEventHooks& PointerEventHooks::Of(SceneObject& object) {
  if (Ref<PointerEventHooks> existing = object.GetComponent<PointerEventHooks>()) return *existing;
  return object.AddComponent<PointerEventHooks>();
}

}  // namespace engine
