/*
 * Turns calls from scene content into raises on the static window channels, so a window or trigger
 * asks for something by id or flag and needs no reference to whoever listens.
 */
#include "foundation/windows/window.h"

#include "engine/physics/collider.h"

namespace KORVEX::UI::Windows {

using Events::WindowEvents;

void Window::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("CloseWindow", &Window::CloseWindow);
  table.RegisterMessage("CloseTopmostWindow", &Window::CloseTopmostWindow);
}

// Sends along the destroyOnClose stored at opening, so the choice between destroying and keeping
// travels with the window itself.
void Window::CloseWindow() { WindowEvents::closeWindow.Raise(windowId, destroyOnClose); }

void Window::CloseTopmostWindow() { WindowEvents::closeTopmostWindow.Raise(destroyOnClose); }

void Window::OnDestroy() { WindowEvents::destroyWindow.Raise(*this); }

void WindowEventTrigger::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("OpenWindow", &WindowEventTrigger::OpenWindow);
  table.RegisterMessage("CloseWindow", &WindowEventTrigger::CloseWindow);
}

void WindowEventTrigger::OpenWindow(const std::string& windowId) { WindowEvents::openWindow.Raise(windowId); }

void WindowEventTrigger::CloseWindow(const std::string& windowId) { WindowEvents::closeWindow.Raise(windowId, false); }

void PopupWindowTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!enabled() || timer_ > 0.0f) return;
  if (!tagMask.IsInTagMask(other.tag())) return;
  WindowEvents::openPopupMessage.Raise(windowTitle, popupMessage, popupType, popupWidth);
  // Reached only after a raise, so an object turned away by its tag does not start the cool-down.
  ResetTimer();
}

}  // namespace KORVEX::UI::Windows
