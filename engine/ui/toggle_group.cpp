/*
 * Enforces the one-on rule over a list of registered toggles. A toggle asks MayTurnOff before it
 * goes off and calls NotifyToggleOn after it has gone on; the group then calls the setters of the
 * others, which come back through MayTurnOff. Registering adds no duplicates, and unregistering
 * also drops dead handles.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  const Ref<Toggle> entry(toggle);
  if (std::find(toggles_.begin(), toggles_.end(), entry) == toggles_.end()) toggles_.push_back(entry);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& entry) { return entry.get() == &toggle || !entry; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // A copy: listeners of the toggles turned off may change the group.
  const std::vector<Ref<Toggle>> toggles = toggles_;
  for (const Ref<Toggle>& other : toggles) {
    if (!other || other.get() == &toggle || !other->isOn()) continue;
    sendCallback ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
  }
}

// With two toggles on, either may go off; with one on, that one may not unless allowSwitchOff is
// set.
bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
  return allowSwitchOff || std::any_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& other) {
           return other && other.get() != &toggle && other->isOn();
         });
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || toggles_.empty()) return;
  const std::vector<Ref<Toggle>> on = ActiveToggles();
  if (on.empty()) {
    if (Toggle* first = toggles_.front().get()) first->SetIsOn(true);
  } else {
    // When several are on, the one registered first stays on and the rest go off.
    NotifyToggleOn(*on.front());
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& toggle) { return toggle && toggle->isOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> on;
  for (const Ref<Toggle>& toggle : toggles_) {
    if (toggle && toggle->isOn()) on.push_back(toggle);
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff;
  // Lifted during the loop, since MayTurnOff would otherwise refuse the last toggle that is on;
  // the saved setting is put back afterwards.
  allowSwitchOff = true;
  const std::vector<Ref<Toggle>> toggles = toggles_;
  for (const Ref<Toggle>& toggle : toggles) {
    if (toggle) sendCallback ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = allowed;
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine
