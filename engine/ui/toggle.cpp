/*
 * Changes an on/off value through one path, Set, which asks the group for permission, tells it
 * about a switch-on, fades the check mark and then notifies listeners. Clicks and submits reach it
 * through Flip. OnEnable registers with the group and OnDisable unregisters.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine {
namespace {

constexpr float kCheckmarkFadeSeconds = 0.1f;

}  // namespace

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // The group's rules apply only while both the group and this toggle are active; otherwise the
  // value changes freely.
  ToggleGroup* inGroup = group_ && group_->isActiveAndEnabled() && IsActive() ? group_.get() : nullptr;
  if (!on && inGroup && !inGroup->MayTurnOff(*this)) return;
  // Stored before the group is told: turning the others off asks MayTurnOff, which must already
  // see this toggle on.
  isOn_ = on;
  if (on && inGroup) inGroup->NotifyToggleOn(*this, notify);
  ShowCheckmark(false);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  if (group_) group_->UnregisterToggle(*this);
  group_ = group;
  // An inactive toggle keeps the reference and registers later, in OnEnable.
  if (!group_ || !IsActive()) return;
  group_->RegisterToggle(*this);
  if (isOn_) group_->NotifyToggleOn(*this);
}

void Toggle::Flip() {
  if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group_) group_->RegisterToggle(*this);
  ShowCheckmark(true);
}

void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::ShowCheckmark(bool instant) {
  if (Graphic* checkmark = graphic.get()) {
    checkmark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kCheckmarkFadeSeconds, true);
  }
}

}  // namespace engine
