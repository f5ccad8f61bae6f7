/*
 * Keeps the chosen index, the caption and the open state in step. Value changes end in
 * RefreshShownValue, which clamps the index and writes the caption; SetValue alone raises the
 * event.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

namespace engine {

void DropdownControl::SetValue(int value) {
  if (Set(value)) onValueChanged.Invoke(value_);
}

void DropdownControl::SetValueWithoutNotify(int value) { Set(value); }

int DropdownControl::WithinOptions(int value) const {
  // With three options, 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 for
  // an empty list, since clamp needs low <= high.
  return std::clamp(value, 0, std::max(static_cast<int>(options.size()) - 1, 0));
}

bool DropdownControl::Set(int value) {
  value = WithinOptions(value);
  // Compared after clamping: at value 2 of three options, asking for 9 is no change.
  const bool changed = value != value_;
  value_ = value;
  RefreshShownValue();
  return changed;
}

void DropdownControl::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options.push_back({text, {}});
  RefreshShownValue();
}

void DropdownControl::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void DropdownControl::RefreshShownValue() {
  value_ = WithinOptions(value_);
  ShowCaption(options.empty() ? std::string() : options[static_cast<std::size_t>(value_)].text);
}

void DropdownControl::Show() {
  if (IsActive() && IsInteractable()) expanded_ = true;
}

void DropdownControl::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Hiding has no condition, so a list can close even after the control was disabled.
  expanded_ ? Hide() : Show();
}

void DropdownControl::OnSubmit(BaseEventData&) { expanded_ ? Hide() : Show(); }

void DropdownControl::OnCancel(BaseEventData&) { Hide(); }

}  // namespace engine
