/*
 * Clicks and submits share one guarded press; a submit also shows a pressed look that a routine
 * takes back later.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
  if (IsActive() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
  // Checked again because a listener of the press may have disabled this button.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartRoutine(FinishSubmit());
}

Routine Button::FinishSubmit() {
  co_await RealSeconds(colors.fadeDuration);
  DoStateTransition(currentSelectionState(), false);
}

}  // namespace engine
