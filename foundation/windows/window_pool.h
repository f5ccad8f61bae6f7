#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "foundation/kit/simple_singleton.h"

namespace KORVEX::UI::Windows {

// The scene's window templates (each named by its window id) and the closed windows kept
// inactive for reuse. Kept windows that scene content destroyed are skipped.
class WindowPool : public SimpleSingleton<WindowPool> {
  ENGINE_COMPONENT(WindowPool)

 public:
  bool _showDebug = false;
  std::vector<engine::Ref<engine::SceneObject>> _poolTemplates;

  const std::vector<engine::Ref<engine::SceneObject>>& pooledObjects() const { return _pooledObjects; }

  // A kept window of that id activated again, else a fresh one under the pool, named by the
  // id; none without a template.
  engine::Ref<engine::SceneObject> GetObjectFromPool(const std::string& windowId);
  // Kept inactive for reuse, or destroyed through its closing transition.
  void CloseWindow(const engine::Ref<engine::SceneObject>& window, bool destroy);
  // Instant: at once. Otherwise the window's CanvasGroupTransition is enabled and plays its
  // closing transition, whose completion (bound in the scene) destroys the window.
  void DestroyWindow(const engine::Ref<engine::SceneObject>& window, bool instant);

 private:
  std::vector<engine::Ref<engine::SceneObject>> _pooledObjects;
};

}  // namespace KORVEX::UI::Windows
