/*
 * Restores a toggle from the preference store and writes changes back, sharing its boolean parsing
 * with StoredToggleState.
 */
#include "foundation/settings/player_prefs_toggle.h"

#include "engine/storage/preferences.h"
#include "foundation/settings/game_setting_control.h"

void PlayerPrefsToggle::Awake() {
  if (!toggleField) return;
  // The value is set before the listener is added, so restoring cannot store it.
  toggleField->SetIsOn(StoredToggleState(prefsKeyName, defaultValue ? "true" : "false").value_or(defaultValue));
  toggleField->onValueChanged.AddListener(*this, &PlayerPrefsToggle::OnValueChanged);
}

void PlayerPrefsToggle::OnValueChanged(bool on) { engine::Preferences::SetString(prefsKeyName, on ? "true" : "false"); }
