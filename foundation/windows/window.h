#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "foundation/events/tag_layer_mask_event.h"
#include "foundation/windows/window_events.h"

namespace KORVEX::UI::Windows {

// The component of every window template. The manager sets both fields when it opens the
// window. A destroyed window raises destroyWindow with itself, so the manager forgets that very
// entry and no other window of the same id.
class Window : public engine::Behaviour {
  ENGINE_COMPONENT(Window)

 public:
  std::string windowId;
  bool destroyOnClose = true;

  void CloseWindow();
  void CloseTopmostWindow();

  void OnDestroy() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

// Opens and closes windows by id from scene bindings. A close keeps the window for reuse.
class WindowEventTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(WindowEventTrigger)

 public:
  void OpenWindow(const std::string& windowId);
  void CloseWindow(const std::string& windowId);

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

// Pops up a message when a tagged object enters its trigger, at most once per cool-down
// (`resetTime`, which an object leaving starts again). Ignores contacts while disabled.
class PopupWindowTrigger : public TagLayerMaskEvent {
  ENGINE_COMPONENT(PopupWindowTrigger)

 public:
  PopupType popupType = PopupType::Information;
  std::string windowTitle = "Information";
  std::string popupMessage;
  float popupWidth = 640.0f;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace KORVEX::UI::Windows
