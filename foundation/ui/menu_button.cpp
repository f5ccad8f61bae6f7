/*
 * Tints button labels by state. Both components capture the label's colour at start, then send
 * pointer events and polled interactable changes through Show to ShowButtonState. Each tint is
 * computed from the captured colour and not from the current one, so repeated changes do not build
 * up.
 */
#include "foundation/ui/menu_button.h"

void ShowButtonState(const engine::Ref<engine::TextGraphic>& label, const engine::Color& base,
                     const engine::Ref<engine::Button>& button, engine::SelectionState state) {
  if (!label || !button) return;
  // Overrides whatever the caller asked for, so hovering a disabled button keeps the disabled
  // colour.
  if (!button->IsInteractable()) state = engine::SelectionState::Disabled;
  const engine::ColorBlock& colors = button->colors;
  label->color = base * colors.ForState(state) * colors.colorMultiplier;
}

namespace {

engine::SelectionState Resting(bool interactable) {
  return interactable ? engine::SelectionState::Normal : engine::SelectionState::Disabled;
}

}  // namespace

void MenuButton::Start() {
  txt = GetComponentInChildren<engine::Text>();
  if (txt) baseColor = txt->color;
  btn = GetComponent<engine::Button>();
  // Starting from the real state means the first update sees no change and leaves the label alone.
  interactableDelay = btn && btn->IsInteractable();
}

void MenuButton::Update() {
  if (!btn) return;
  const bool interactable = btn->IsInteractable();
  if (interactable != interactableDelay) Show(Resting(interactable));
  interactableDelay = interactable;
}

void MenuButtonRichText::Start() {
  text = GetComponentInChildren<engine::RichTextLabel>();
  if (text) baseColor = text->color;
  button = GetComponent<engine::Button>();
  // Deliberately the opposite of the real state, so the first update sees a change and paints the
  // label.
  lastInteractable = !(button && button->IsInteractable());
}

void MenuButtonRichText::Update() {
  if (!button) return;
  const bool interactable = button->IsInteractable();
  // Becoming interactable under the pointer keeps the present colour; becoming disabled is always
  // shown.
  if (interactable != lastInteractable && !(interactable && isActioned)) Show(Resting(interactable));
  lastInteractable = interactable;
}

void MenuButtonRichText::OnPointerEnter(engine::PointerEventData&) {
  isActioned = true;
  Show(engine::SelectionState::Highlighted);
}
void MenuButtonRichText::OnPointerExit(engine::PointerEventData&) {
  isActioned = false;
  Show(engine::SelectionState::Normal);
}
void MenuButtonRichText::OnPointerDown(engine::PointerEventData&) {
  isActioned = true;
  Show(engine::SelectionState::Pressed);
}
void MenuButtonRichText::OnPointerUp(engine::PointerEventData&) {
  // Cleared even if the pointer is still over the button, so a later re-enable shows the normal
  // colour.
  isActioned = false;
  Show(engine::SelectionState::Highlighted);
}
