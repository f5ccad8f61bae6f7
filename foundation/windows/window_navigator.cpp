/*
 * Remembers the element selected last and gives it back to the event system when the navigator is
 * enabled or told to take focus.
 */
#include "foundation/windows/window_navigator.h"

#include "engine/core/log.h"
#include "engine/ui/event_system.h"

namespace KORVEX::UI {

void WindowNavigator::OnDeselect(engine::BaseEventData& /*eventData*/) {}

// The event names no element; the newly selected one is the event system's selection.
void WindowNavigator::OnSelect(engine::BaseEventData& /*eventData*/) {
  SetLastSelected(engine::EventSystem::EnsureCurrent().currentSelectedGameObject());
}

void WindowNavigator::SetLastSelected(const engine::Ref<engine::SceneObject>& element) { selectedOjbect = element; }

void WindowNavigator::OnEnable() {
  // The test keeps an enable without an element quiet, since SetFocus would log an error.
  if (selectedOjbect) SetFocus();
}

void WindowNavigator::SetFocus() {
  if (!selectedOjbect) {
    engine::Log::Error("Could not SetFocus, no object set to focus on!");
    return;
  }
  engine::EventSystem& events = engine::EventSystem::EnsureCurrent();
  // An element that already holds the selection is left alone, which avoids clearing and setting
  // it again.
  if (events.currentSelectedGameObject() == selectedOjbect) return;
  events.SetSelectedGameObject({});
  events.SetSelectedGameObject(selectedOjbect);
}

// Leaves selectedOjbect as it is, so a later SetFocus can still return to that element.
void WindowNavigator::ClearFocus() { engine::EventSystem::EnsureCurrent().SetSelectedGameObject({}); }

}  // namespace KORVEX::UI
