/*
 * Builds the game scene's two window templates, each from a callback that fills in a root object.
 * Both callbacks end up in BuildWindow, which adds the canvas, the window, its closing fade, the
 * closing button and the navigator; the popup puts its title, message and icon on the root before
 * that.
 */
#include "content/templates/window_templates.h"

#include <string>

#include "content/scenes/ui_kit.h"
#include "engine/core/instantiate.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/effects/placement_components.h"
#include "foundation/ui/canvas_group_transition.h"
#include "foundation/windows/window.h"
#include "foundation/windows/window_navigator.h"

namespace content {
namespace {

using KORVEX::UI::WindowNavigator;
using KORVEX::UI::Windows::Window;

// A window closed for destruction fades out; the end of the fade removes it.
void AddClosingFade(engine::SceneObject& root) {
  root.AddComponent<engine::CanvasGroup>();
  auto& fade = root.AddComponent<CanvasGroupTransition>();
  fade.alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  // The callback holds Refs and tests `fade` before using it, since the component may be gone when
  // the fade ends.
  fade.onTransitionCompelte.Bind([fade = engine::Ref(fade), window = engine::Ref(root)] {
    if (fade) fade->DestroyGameObject(window);
  });
  // Left disabled: the fade belongs to closing the window, not to opening it.
  fade.SetEnabled(false);
}

// A window whose `focused` button closes it and takes the controller's focus when it opens.
Window& BuildWindow(engine::SceneObject& root, const std::string& focused) {
  root.AddComponent<engine::Canvas>();
  auto& window = root.AddComponent<Window>();
  AddClosingFade(root);
  // In the menu this is ResumeButton, so resuming the game means closing the menu; in the popup it
  // is OkButton.
  engine::Button& close = ui::Button(root, focused, window, &Window::CloseWindow);
  close.sceneObject().AddComponent<engine::Image>();
  root.AddComponent<WindowNavigator>().selectedOjbect = close.sceneObject();
  return window;
}

void BuildPopup(engine::SceneObject& root) {
  ui::Label(root, "Title");
  // The body grows to hold the message below the title.
  engine::SceneObject& body = ui::Area(root, "Body", 640.0f, 200.0f);
  engine::SceneObject& message = ui::Area(body, "Message", 600.0f, 120.0f);
  message.AddComponent<engine::RichTextLabel>();
  body.AddComponent<KORVEX::VerticalContentFitter>().bottomRect = message.GetComponent<engine::RectTransform>();
  ui::Child(root, "Icon").AddComponent<engine::RawImage>();
  BuildWindow(root, "OkButton");
}

}  // namespace

// The menu needs a lambda because BuildWindow also takes a button name; BuildPopup fits the
// callback as it is.
WindowTemplates CreateWindowTemplates() {
  WindowTemplates templates;
  templates.rootMenu = engine::CreateTemplate("GameplayMenuCanvas",
                                              [](engine::SceneObject& root) { BuildWindow(root, "ResumeButton"); });
  templates.popup = engine::CreateTemplate("PopupWindow", &BuildPopup);
  return templates;
}

}  // namespace content
