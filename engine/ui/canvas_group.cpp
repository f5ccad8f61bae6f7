/*
 * Walks from an object to its root and folds the enabled groups into one effect.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"

namespace engine {

CanvasGroupEffect CanvasGroupsAbove(const SceneObject& object) {
  CanvasGroupEffect effect;
  for (const SceneObject* at = &object; at;) {
    bool stop = false;
    for (const auto& component : at->components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (!group || !group->enabled()) continue;
      // Alphas multiply, so two nested groups of 0.5 give 0.25, while one false flag is enough to
      // switch the flags below off.
      effect.alpha *= group->alpha;
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      stop = stop || group->ignoreParentGroups;
    }
    // Tested after the component loop, so the stopping object's own groups still count.
    if (stop) break;
    Ref<Transform> parent = at->transform().parent();
    at = parent ? &parent->sceneObject() : nullptr;
  }
  return effect;
}

}  // namespace engine
