#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/range_control.h"
#include "engine/ui/selectable.h"

// Binds one UI control to one local-preference key: each enable restores the stored value (or
// `defaultValue` when none is stored) and then adds the change handler of the control's kind,
// which stores every change at once. Only the plain kinds count (Toggle, Slider, Scrollbar,
// Dropdown, InputField, by exact kind); any other control is left alone. The handler is added
// again on every enable and never removed. `defaultValue` is scene data, read with invariant
// rules; one that does not read as the control's value type, with nothing stored, is logged as
// an error and leaves the control unbound.
class PreferenceBoundControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Selectable> selectable;
  std::string prefsKeyName;
  std::string defaultValue;

  // Booleans are stored as "true" and "false".
  void OnToggleValueChanged(bool on);
  void OnSliderValueChanged(float value);
  void OnScrollbarValueChanged(float value);
  void OnDropdownValueChanged(int index);
  void OnInputFieldValueChanged(const std::string& text);
  // Raises the bound control's own change event with its current value (for scene bindings).
  void Initialize();

  void OnEnable() override;

 protected:
  PreferenceBoundControl() = default;

 private:
  void RestoreRange(engine::RangeControl& range, void (PreferenceBoundControl::*handler)(float));
  void LogUnreadableDefault(std::string_view type) const;
};

class GameSettingControl final : public PreferenceBoundControl {
  ENGINE_COMPONENT(GameSettingControl)
};

// The same control under a second name; scenes use either.
class GameSettingsControl final : public PreferenceBoundControl {
  ENGINE_COMPONENT(GameSettingsControl)
};

// The toggle state stored under `key`: a stored text that reads as a boolean ("true" or "false"
// in any case), else `defaultValue` read the same way; none when neither reads.
std::optional<bool> StoredToggleState(std::string_view key, std::string_view defaultValue);
