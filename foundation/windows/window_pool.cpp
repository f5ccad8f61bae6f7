/*
 * Hands out windows by id and takes them back when they close. A request is served from the kept
 * windows first and by copying a template otherwise. Both searches compare object names, so a
 * fresh copy is renamed to its id; without that it could not be found again once kept.
 */
#include "foundation/windows/window_pool.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "foundation/ui/canvas_group_transition.h"

namespace KORVEX::UI::Windows {

engine::Ref<engine::SceneObject> WindowPool::GetObjectFromPool(const std::string& windowId) {
  // References to destroyed windows go first, because the search below calls name() on the entries
  // without a test.
  std::erase_if(_pooledObjects, [](const engine::Ref<engine::SceneObject>& kept) { return !kept; });
  const auto kept =
      std::find_if(_pooledObjects.begin(), _pooledObjects.end(),
                   [&](const engine::Ref<engine::SceneObject>& window) { return window->name() == windowId; });
  if (kept != _pooledObjects.end()) {
    const engine::Ref<engine::SceneObject> window = *kept;
    // A window in use must not stay in the list, or a second request for its id would hand it out
    // again.
    _pooledObjects.erase(kept);
    window->SetActive(true);
    return window;
  }
  const auto found =
      std::find_if(_poolTemplates.begin(), _poolTemplates.end(),
                   [&](const engine::Ref<engine::SceneObject>& t) { return t && t->name() == windowId; });
  if (found == _poolTemplates.end()) {
    if (_showDebug) engine::Log::Error("Window Object Pool does not contain a template for windowId {}", windowId);
    return {};
  }
  engine::SceneObject& window = engine::Instantiate(*found, engine::Vector3(0.0f), engine::Identity(),
                                                    engine::Ref<engine::Transform>(transform()));
  window.SetName(windowId);
  window.transform().SetLocalPosition(engine::Vector3(0.0f));
  return window;
}

void WindowPool::CloseWindow(const engine::Ref<engine::SceneObject>& window, bool destroy) {
  if (!window) return;
  if (destroy) {
    DestroyWindow(window, false);
    return;
  }
  window->SetActive(false);
  _pooledObjects.push_back(window);
}

void WindowPool::DestroyWindow(const engine::Ref<engine::SceneObject>& window, bool instant) {
  if (instant) {
    window->SetActive(false);
    engine::Destroy(window);
    return;
  }
  // The window must have its CanvasGroupTransition on its own object, not on a child.
  window->GetComponent<CanvasGroupTransition>()->SetEnabled(true);
}

}  // namespace KORVEX::UI::Windows
