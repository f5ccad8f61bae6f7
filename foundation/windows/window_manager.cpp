/*
 * Keeps the open windows as a stack and moves them between it and the pool. Opening takes a window
 * from the pool, stamps its id and close mode on its Window component, pushes it and gives it
 * focus. Closing takes the entry off, hands the window back to the pool and focuses the entry that
 * is now last. Requests arrive over the window channels between OnEnable and OnDisable, or by
 * direct call. Start fetches the pool, so it has to run before the first window is opened.
 */
#include "foundation/windows/window_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/effects/placement_components.h"
#include "foundation/windows/window.h"
#include "foundation/windows/window_navigator.h"

namespace KORVEX::UI::Windows {

using Events::WindowEvents;

namespace {

void PlayIfSet(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}

// Information leaves the switch for the shared return, which also serves a value outside the enum.
std::string_view TypeName(PopupType type) {
  switch (type) {
    case PopupType::Question:
      return "Question";
    case PopupType::Warning:
      return "Warning";
    case PopupType::Information:
      break;
  }
  return "Information";
}

}  // namespace

void WindowManager::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("OpenWindow", &WindowManager::OpenWindow);
  table.RegisterMessage("SetFocusTopmost", &WindowManager::SetFocusTopmost);
  table.RegisterMessage("CloseTopmostWindow", &WindowManager::CloseTopmostWindow);
}

engine::Ref<engine::SceneObject> WindowManager::topmostWindow() const {
  return _windowInstances.empty() ? engine::Ref<engine::SceneObject>() : _windowInstances.back().windowInstance;
}

void WindowManager::Start() {
  // The pool has to be fetched before the root menu opens, because OpenWindow takes its window
  // from it.
  _windowPool = WindowPool::instance();
  if (escMenuIsRoot) OpenWindow(_escMenuName);
}

void WindowManager::OnEnable() {
  WindowEvents::openWindow.Add(*this, &WindowManager::OpenWindow);
  WindowEvents::closeWindow.Add(*this, &WindowManager::CloseWindow);
  WindowEvents::closeTopmostWindow.Add(*this, &WindowManager::CloseTopmostWindow);
  WindowEvents::destroyWindow.Add(*this, &WindowManager::OnWindowDestroyed);
  WindowEvents::openPopupMessage.Add(*this, &WindowManager::OpenPopupMessage);
}

// The channels are static and outlive this component, so each Add in OnEnable needs its matching
// Remove here.
void WindowManager::OnDisable() {
  WindowEvents::openWindow.Remove(*this, &WindowManager::OpenWindow);
  WindowEvents::closeWindow.Remove(*this, &WindowManager::CloseWindow);
  WindowEvents::closeTopmostWindow.Remove(*this, &WindowManager::CloseTopmostWindow);
  WindowEvents::destroyWindow.Remove(*this, &WindowManager::OnWindowDestroyed);
  WindowEvents::openPopupMessage.Remove(*this, &WindowManager::OpenPopupMessage);
}

bool WindowManager::IsWindowOpen(const std::string& windowId) const {
  return std::any_of(_windowInstances.begin(), _windowInstances.end(),
                     [&](const WindowModelInstance& entry) { return entry.windowId == windowId; });
}

void WindowManager::OpenWindow(std::string windowId) {
  // An id already on the stack stays where it is: it is neither moved to the top nor focused
  // again.
  if (IsWindowOpen(windowId)) return;
  PlayIfSet(audioOpenWindow);
  const engine::Ref<engine::SceneObject> window = _windowPool->GetObjectFromPool(windowId);
  if (!window) {
    engine::Log::Warning("Could not locate windowId {}.", windowId);
    return;
  }
  Push(windowId, *window, destroyClosedWindows);
}

// The object must carry a Window component itself, not on a child. Both fields are written at each
// opening because a window reused from the pool still holds the values of its last use.
void WindowManager::Push(const std::string& windowId, engine::SceneObject& window, bool destroyOnClose) {
  Window& component = *window.GetComponent<Window>();
  component.windowId = windowId;
  component.destroyOnClose = destroyOnClose;
  _windowInstances.push_back({windowId, window});
  SetFocus(window);
}

void WindowManager::CloseWindow(std::string windowId, bool destroy) {
  CloseEntry(std::find_if(_windowInstances.begin(), _windowInstances.end(),
                          [&](const WindowModelInstance& open) { return open.windowId == windowId; }),
             destroy);
}

// Takes end() to mean that nothing is to be closed, so callers can pass the result of a search
// unchecked.
void WindowManager::CloseEntry(std::vector<WindowModelInstance>::iterator entry, bool destroy) {
  if (entry == _windowInstances.end()) return;
  PlayIfSet(audioCloseWindow);
  // Copied out first, because the erase destroys the entry that holds this reference. The entry
  // goes before the focus step, so that SetFocusTopmost finds the window beneath and not the one
  // being closed.
  const engine::Ref<engine::SceneObject> window = entry->windowInstance;
  _windowInstances.erase(entry);
  _windowPool->CloseWindow(window, destroy);
  SetFocusTopmost();
}

// Pop-ups share one id, so the timed one is closed by its own entry, not the oldest by id.
engine::Routine WindowManager::ClosePopupAfter(engine::Ref<engine::SceneObject> popup, float waitTime) {
  // The search comes after the wait because the stack may change meanwhile and an iterator taken
  // earlier could dangle. A pop-up that has already left the stack is not found, and CloseEntry
  // then does nothing.
  co_await engine::RealSeconds(waitTime);
  CloseEntry(std::find_if(_windowInstances.begin(), _windowInstances.end(),
                          [&](const WindowModelInstance& open) { return open.windowInstance == popup; }),
             true);
}

void WindowManager::CloseTopmostWindow(bool destroy) {
  if (!_windowInstances.empty()) CloseWindow(_windowInstances.back().windowId, destroy);
}

// Only the entry of that very window goes: another open window of the same id stays.
void WindowManager::OnWindowDestroyed(Window& window) {
  const engine::SceneObject* destroyed = &window.sceneObject();
  // Matches by the address of the scene object. A window closed through CloseEntry has already
  // left the stack, so nothing is erased for it and only the focus is refreshed; one destroyed by
  // other means loses its entry here.
  std::erase_if(_windowInstances,
                [&](const WindowModelInstance& entry) { return entry.windowInstance.get() == destroyed; });
  SetFocusTopmost();
}

void WindowManager::OpenPopupMessage(std::string title, std::string message, PopupType type, float width) {
  PlayIfSet(audioOpenPopup);
  SpawnPopupMessage(title, message, type, width, 0.0f);
}

void WindowManager::OpenTimedPopupMessage(const std::string& message, PopupType type, float width, float waitTime) {
  PlayIfSet(audioOpenPopup);
  SpawnPopupMessage(std::string(TypeName(type)), message, type, width, waitTime);
}

engine::Ref<engine::SceneObject> WindowManager::SpawnPopupMessage(const std::string& title, const std::string& message,
                                                                  PopupType type, float width, float waitTime) {
  // There is no IsWindowOpen test as in OpenWindow, so several pop-ups can be open at once under
  // the same id.
  const engine::Ref<engine::SceneObject> popup = _windowPool->GetObjectFromPool(popupWindowName);
  if (!popup) {
    engine::Log::Warning("Could not locate popupWindowId {}.", popupWindowName);
    return {};
  }
  // The fitter, icon and labels are each optional: a template that lacks one still opens, just
  // without that part filled in.
  if (const auto fitter = popup->GetComponentInChildren<VerticalContentFitter>()) {
    const engine::Ref<engine::RectTransform> rect = fitter->rectTransform();
    if (rect && rect->sizeDelta.x != width)
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  }
  if (const auto icon = popup->GetComponentInChildren<engine::RawImage>()) {
    icon->texture = type == PopupType::Question ? yesNoSprite : type == PopupType::Warning ? warnSprite : infoSprite;
  }
  // Labels are told apart by order alone: the first takes the title, the second the message, and
  // further ones keep their own text. With a single label only the title is shown.
  const auto labels = popup->GetComponentsInChildren<engine::RichTextLabel>();
  if (!labels.empty()) labels[0]->text = title;
  if (labels.size() > 1) labels[1]->text = message;
  // The flag is true whatever destroyClosedWindows says, so a pop-up closed through its own Window
  // component is destroyed and not kept.
  Push(popupWindowName, *popup, true);
  if (waitTime > 0.0f) StartRoutine(ClosePopupAfter(popup, waitTime));
  return popup;
}

// A navigator on the window itself decides, even a disabled one. Otherwise the first enabled
// navigator among the children does: if it has no element to select, the search still ends there
// and the focus stays as it was.
void WindowManager::SetFocus(const engine::Ref<engine::SceneObject>& window) {
  if (!window) return;
  if (const auto own = window->GetComponent<WindowNavigator>()) {
    own->SetFocus();
    return;
  }
  for (const engine::Ref<WindowNavigator>& navigator : window->GetComponentsInChildren<WindowNavigator>()) {
    if (!navigator->enabled()) continue;
    if (navigator->selectedOjbect) navigator->SetFocus();
    return;
  }
}

void WindowManager::SetFocusTopmost() {
  if (const engine::Ref<engine::SceneObject> topmost = topmostWindow()) SetFocus(topmost);
}

}  // namespace KORVEX::UI::Windows
