/*
 * Keeps a map from name to child object and runs the panel operations through it. getUI is the one
 * lookup: each operation hands it the name and stops when it answers none. A child added or
 * renamed after cacheGui ran is not found under its new name until it runs again.
 */
#include "casino/slots/gui_mgr.h"

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"

engine::Ref<GUIMgr> GUIMgr::ins() {
  if (!s_Instance.get()) s_Instance = engine::FindObjectOfType<GUIMgr>();
  return s_Instance;
}

void GUIMgr::cacheGui() {
  elements.clear();
  const engine::Transform& panel = sceneObject().transform();
  for (int i = 0; i < panel.childCount(); ++i) {
    engine::SceneObject& child = panel.GetChild(i).sceneObject();
    // emplace keeps the first child of a name: children Bet, Win, Bet, Help leave Bet and Win
    // indexed, and Help is not reached.
    if (!elements.emplace(child.name(), child).second) {
      engine::Log::Error("GUI indexing stopped at a second child named {}", child.name());
      return;
    }
  }
  engine::Log::Info("GUI indexed {} items.", elements.size());
}

engine::Ref<engine::SceneObject> GUIMgr::getUI(std::string_view name) const {
  const auto found = elements.find(name);
  if (found != elements.end()) return found->second;
  engine::Log::Info("key not found = {}", name);
  return {};
}

void GUIMgr::activatePanel(std::string_view panelName, float /*fadeInTime*/) {
  const engine::Ref<engine::SceneObject> panel = getUI(panelName);
  if (!panel) return;
  panel->SetActive(true);
  panel->transform().SetAsLastSibling();
}

void GUIMgr::deactivatePanel(std::string_view panelName) {
  const engine::Ref<engine::SceneObject> panel = getUI(panelName);
  if (!panel) return;
  if (const auto group = panel->GetComponent<engine::CanvasGroup>()) group->interactable = false;
}
