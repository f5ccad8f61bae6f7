/*
 * Keeps an entry's text, limit and focus in step. Both text setters go through Set, whose result
 * decides whether SetText notifies. Selecting, clicking or submitting starts an edit, and
 * DeactivateInputField ends it.
 */
#include "engine/ui/input_field.h"

#include "engine/text/unicode.h"

namespace engine {

void InputFieldControl::SetText(const std::string& text) {
  if (Set(text)) onValueChanged.Invoke(text_);
}

void InputFieldControl::SetTextWithoutNotify(const std::string& text) { Set(text); }

void InputFieldControl::SetCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  // Fits the stored text again: "abcde" under a new limit of 3 becomes "abc".
  SetText(text_);
}

bool InputFieldControl::Set(const std::string& text) {
  const auto limit = static_cast<std::size_t>(characterLimit_);
  // The fitted copy is complete before text_ is replaced, so text_ itself may be passed in.
  std::string fitted = limit > 0 && Utf16Length(text) > limit ? Utf16Slice(text, 0, limit) : text;
  if (fitted == text_) return false;
  text_ = std::move(fitted);
  ShowText(text_);
  return true;
}

void InputFieldControl::ActivateInputField() {
  if (IsActive() && IsInteractable()) focused_ = true;
}

void InputFieldControl::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that deactivates the field again does not raise
  // onEndEdit twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputFieldControl::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputFieldControl::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputFieldControl::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputFieldControl::OnSubmit(BaseEventData&) {
  if (!focused_) {
    ActivateInputField();
    return;
  }
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

}  // namespace engine
