/*
 * Maps each kind of control to a typed preference: toggles and input fields to strings, sliders
 * and scrollbars to floats, dropdowns to integers. OnEnable finds the kind, sets the value and
 * adds the handler that writes the same type back. Initialize walks the same kinds but only raises
 * the event, so a handler added earlier stores the current value again. A new kind needs a branch
 * in both.
 */
#include "foundation/settings/game_setting_control.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/culture.h"
#include "engine/text/number_parse.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace {

// The kind name must be equal, so a class derived from Control is refused too. An empty reference
// or another kind gives null, which lets callers chain their tests; the cast is reached only after
// the match.
template <class Control>
Control* OfExactKind(const engine::Ref<engine::Selectable>& selectable) {
  if (!selectable || selectable->kindName() != Control::kKindName) return nullptr;
  return static_cast<Control*>(selectable.get());
}

}  // namespace

std::optional<bool> StoredToggleState(std::string_view key, std::string_view defaultValue) {
  // The text itself decides, not the presence of the key: a stored "yes" does not parse, so a
  // default of "false" makes the result false.
  if (const std::optional<bool> stored = engine::TryParseBool(engine::Preferences::GetString(key))) return stored;
  return engine::TryParseBool(defaultValue);
}

void PreferenceBoundControl::OnEnable() {
  // Without a key there is nothing to restore or to store under, so the control keeps its scene
  // value and gets no handler.
  if (prefsKeyName.empty()) return;
  const engine::Culture& scene = engine::Culture::Invariant();
  const bool stored = engine::Preferences::HasKey(prefsKeyName);
  if (auto* toggle = OfExactKind<engine::Toggle>(selectable)) {
    // Unlike the other kinds, the toggle does not consult `stored`, because an existing key with
    // unreadable text must still fall back to the default.
    const std::optional<bool> on = StoredToggleState(prefsKeyName, defaultValue);
    if (!on) return LogUnreadableDefault("boolean");
    // The value is set before the listener is added, so on the first enable the restored value
    // cannot come back through the handler as a change.
    toggle->SetIsOn(*on);
    toggle->onValueChanged.AddListener(*this, &PreferenceBoundControl::OnToggleValueChanged);
  } else if (engine::RangeControl* range = OfExactKind<engine::Slider>(selectable)) {
    RestoreRange(*range, &PreferenceBoundControl::OnSliderValueChanged);
  } else if (engine::RangeControl* scrollbar = OfExactKind<engine::Scrollbar>(selectable)) {
    RestoreRange(*scrollbar, &PreferenceBoundControl::OnScrollbarValueChanged);
  } else if (auto* dropdown = OfExactKind<engine::Dropdown>(selectable)) {
    // Only the default needs parsing, so the index can be missing only when no key exists: "2"
    // selects index 2, while "two" gives none.
    const std::optional<int> index =
        stored ? engine::Preferences::GetInt(prefsKeyName) : engine::TryParseInt32(defaultValue, scene);
    if (!index) return LogUnreadableDefault("integer");
    dropdown->SetValue(*index);
    dropdown->onValueChanged.AddListener(*this, &PreferenceBoundControl::OnDropdownValueChanged);
  } else if (auto* field = OfExactKind<engine::InputField>(selectable)) {
    // Any text is valid here, so this branch has no error case.
    field->SetText(stored ? engine::Preferences::GetString(prefsKeyName) : defaultValue);
    field->onValueChanged.AddListener(*this, &PreferenceBoundControl::OnInputFieldValueChanged);
  }
}

// Serves both sliders and scrollbars through their common base; the caller passes the handler
// because that is all that differs.
void PreferenceBoundControl::RestoreRange(engine::RangeControl& range, void (PreferenceBoundControl::*handler)(float)) {
  // Invariant rules make "0.5" read as one half whatever decimal separator the player's locale
  // uses.
  const std::optional<float> value = engine::Preferences::HasKey(prefsKeyName)
                                         ? engine::Preferences::GetFloat(prefsKeyName)
                                         : engine::TryParseFloat(defaultValue, engine::Culture::Invariant());
  if (!value) return LogUnreadableDefault("float");
  range.SetValue(*value);
  range.onValueChanged.AddListener(*this, handler);
}

void PreferenceBoundControl::LogUnreadableDefault(std::string_view type) const {
  engine::Log::Error("{}: the default value \"{}\" of \"{}\" is not a {}", ToText(*this), defaultValue, prefsKeyName,
                     type);
}

void PreferenceBoundControl::OnToggleValueChanged(bool on) {
  // These spellings must stay readable by StoredToggleState, or the next enable would restore the
  // default instead.
  engine::Preferences::SetString(prefsKeyName, on ? "true" : "false");
}
void PreferenceBoundControl::OnSliderValueChanged(float value) { engine::Preferences::SetFloat(prefsKeyName, value); }
void PreferenceBoundControl::OnScrollbarValueChanged(float value) {
  engine::Preferences::SetFloat(prefsKeyName, value);
}
void PreferenceBoundControl::OnDropdownValueChanged(int index) { engine::Preferences::SetInt(prefsKeyName, index); }
void PreferenceBoundControl::OnInputFieldValueChanged(const std::string& text) {
  engine::Preferences::SetString(prefsKeyName, text);
}

// Invokes the event directly instead of setting the value, so listeners run although nothing has
// changed. A dropdown at 2 sends 2 to each of them.
void PreferenceBoundControl::Initialize() {
  if (auto* toggle = OfExactKind<engine::Toggle>(selectable)) {
    toggle->onValueChanged.Invoke(toggle->isOn());
  } else if (auto* slider = OfExactKind<engine::Slider>(selectable)) {
    slider->onValueChanged.Invoke(slider->value());
  } else if (auto* scrollbar = OfExactKind<engine::Scrollbar>(selectable)) {
    scrollbar->onValueChanged.Invoke(scrollbar->value());
  } else if (auto* dropdown = OfExactKind<engine::Dropdown>(selectable)) {
    dropdown->onValueChanged.Invoke(dropdown->value());
  } else if (auto* field = OfExactKind<engine::InputField>(selectable)) {
    field->onValueChanged.Invoke(field->text());
  }
}
