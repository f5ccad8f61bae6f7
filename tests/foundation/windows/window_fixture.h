/*
 * Sets up the scene the window tests share, with a pool that holds window templates and a manager
 * that opens windows from it. A window is opened through the manager and made from a template, or
 * brought back if a closed one was kept. Closing it for destruction leads to the fade and its
 * completion callback, whereas closing it for reuse just deactivates the object. The helpers read
 * the resulting state from the manager's stack and the event system's selection.
 */
#pragma once

#include <string>

#include "engine/core/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/effects/placement_components.h"
#include "foundation/ui/canvas_group_transition.h"
#include "foundation/windows/window.h"
#include "foundation/windows/window_manager.h"
#include "foundation/windows/window_navigator.h"
#include "foundation/windows/window_pool.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {

namespace windows = KORVEX::UI::Windows;

// A canvas with a window pool and manager. Every template closes with a half-second fade whose
// end destroys the window, and focuses its "Focus" button.
class WindowTest : public FoundationTest {
 protected:
  WindowTest() {
    // An eighth of a second is exact in binary, and the tests count on it: the half-second fade
    // spans four frames.
    runtime.SetFrameStep(0.125);
    engine::EventSystem::EnsureCurrent();
    engine::SceneObject& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& poolObject = engine::CreateObject("_WindowPool", canvas.transform());
    // Inactive until the templates are assigned, so the pool does not come alive with an empty
    // list.
    poolObject.SetActive(false);
    pool = &poolObject.AddComponent<windows::WindowPool>();
    pool->_poolTemplates = {Template("MenuA"), Template("MenuB"), Template("PopupWindow", true)};
    poolObject.SetActive(true);
    manager = &engine::CreateObject("_WindowManager").AddComponent<windows::WindowManager>();
    manager->infoSprite = "info";
    manager->warnSprite = "warn";
    manager->yesNoSprite = "question";
    runtime.Step();
  }

  static engine::Ref<engine::SceneObject> Template(const std::string& name, bool popup = false) {
    return engine::CreateTemplate(name, [popup](engine::SceneObject& root) {
      root.AddComponent<engine::RectTransform>();
      root.AddComponent<windows::Window>();
      root.AddComponent<engine::CanvasGroup>();
      auto& fade = root.AddComponent<CanvasGroupTransition>();
      // Runs from alpha 1 at the start to 0 at the end, so a window halfway through its fade
      // stands at 0.5.
      fade.alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
      fade.transitionTime = 0.5f;
      fade.onTransitionCompelte.Bind([fade = engine::Ref(fade), window = engine::Ref(root)] {
        if (fade) fade->DestroyGameObject(window);
      });
      fade.SetEnabled(false);
      if (popup) {
        // Title has to come before Message: the tests take the first label found as the title and
        // labels[1] as the message.
        engine::CreateObject("Title", root.transform()).AddComponent<engine::RichTextLabel>();
        engine::CreateObject("Message", root.transform()).AddComponent<engine::RichTextLabel>();
        engine::CreateObject("Icon", root.transform()).AddComponent<engine::RawImage>();
        engine::SceneObject& body = engine::CreateObject("Body", root.transform());
        body.AddComponent<engine::RectTransform>();
        body.AddComponent<KORVEX::VerticalContentFitter>();
      }
      engine::SceneObject& focus = engine::CreateObject("Focus", root.transform());
      focus.AddComponent<engine::Image>();
      focus.AddComponent<engine::Button>();
      root.AddComponent<KORVEX::UI::WindowNavigator>().selectedOjbect = focus;
    });
  }

  static engine::Ref<engine::SceneObject> Selected() {
    return engine::EventSystem::current()->currentSelectedGameObject();
  }
  // Needs a live window built by Template, as the child found is dereferenced at once.
  static engine::Ref<engine::SceneObject> FocusOf(const engine::Ref<engine::SceneObject>& window) {
    return engine::Ref<engine::SceneObject>(window->transform().Find("Focus")->sceneObject());
  }
  // Ids run from the bottom of the stack to the top, and two open popups give the same id twice.
  std::vector<std::string> StackIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : manager->windowInstances()) ids.push_back(entry.windowId);
    return ids;
  }

  windows::WindowPool* pool = nullptr;
  windows::WindowManager* manager = nullptr;
};

}  // namespace foundation_testing
