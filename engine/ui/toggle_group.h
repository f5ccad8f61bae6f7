#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, also at least one
// (from the moment the group starts).
class ToggleGroup : public Behaviour {
  ENGINE_COMPONENT(ToggleGroup)

 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns the others off (with notification) once `toggle` is on.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  // Whether `toggle` may go off: not when it is the last one on and switching off is not allowed.
  bool MayTurnOff(const Toggle& toggle) const;
  // Turns a toggle on when none is and switching off is not allowed.
  void EnsureValidState();

  bool AnyTogglesOn() const;
  std::vector<Ref<Toggle>> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

  void Start() override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
