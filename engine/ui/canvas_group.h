#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// Settings shared by every UI element below the group's object. A group's alpha is only
// drawn; whether clicks land is decided by `blocksRaycasts`, so a transparent group that still
// blocks raycasts keeps catching clicks.
class CanvasGroup : public Behaviour {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Stops the walk up the hierarchy: groups above this one no longer apply.
  bool ignoreParentGroups = false;
};

// The combined effect of the enabled canvas groups on an element's object and its parents.
struct CanvasGroupEffect {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

CanvasGroupEffect CanvasGroupsAbove(const SceneObject& object);

}  // namespace engine
