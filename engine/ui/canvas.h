#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_module.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of UI elements. Canvases with a higher sorting order draw on top; a
// nested canvas sorts with its root canvas unless it overrides the sorting.
class Canvas : public Behaviour {
  ENGINE_COMPONENT(Canvas)

 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  // Screen pixels per canvas unit.
  float scaleFactor = 1.0f;
  // The camera of a camera or world-space canvas, by its object (cameras are drawn elsewhere).
  Ref<SceneObject> worldCamera;

  bool isRootCanvas() const;
  Ref<Canvas> rootCanvas() const;
  // The order its elements are drawn in among all canvases.
  int effectiveSortingOrder() const;
  // The screen this canvas covers, in canvas units.
  Vector2 pixelRectSize() const;

 private:
  Canvas* ParentCanvas() const;
  detail::UiModuleLink uiModule_;
};

}  // namespace engine
