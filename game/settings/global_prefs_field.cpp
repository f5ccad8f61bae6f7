/*
 * Loads one preference into a check box or slider and writes it back as text. OnEnable looks up
 * the login manager and profile before it calls GetUserPref, which may fall back on them.
 * GetUserPref fills DataValue and then the control, and SaveUserPref stores DataValue under
 * SettingKey.
 */
#include "game/settings/global_prefs_field.h"

#include <optional>

#include "engine/core/find.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "game/profile/player_settings.h"
#include "game/settings/field_value_change_listener.h"

void PrefsField::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("GetUserPref", &PrefsField::GetUserPref);
  table.RegisterMessage("SaveUserPref", &PrefsField::SaveUserPref);
}

void PrefsField::OnEnable() {
  userManager = engine::FindObjectOfType<UserManager>();
  profile = engine::FindObjectOfType<SolvaneGames::PlayerInfo>();
  GetUserPref();
}

void PrefsField::GetUserPref() {
  const engine::Ref<SolvaneGames::FieldValueChangeListener> listener =
      GetComponent<SolvaneGames::FieldValueChangeListener>();
  // Without a listener there is no control to fill, and DataValue keeps its earlier content.
  if (!listener) return;
  const std::string stored = engine::Preferences::GetString(SettingKey);
  if (listener->CheckboxField) {
    const std::optional<bool> flag = engine::TryParseBool(stored);
    if (!flag) {
      DataValue = "true";
      listener->CheckboxField->SetIsOn(true);
      return;
    }
    DataValue = SolvaneGames::FlagText(*flag);
    listener->CheckboxField->SetIsOn(*flag);
    return;
  }
  // The check box branch has returned by now, so a listener with both controls uses the box alone.
  if (!listener->SliderField) return;
  std::optional<float> value = engine::TryParseFloat(stored);
  if (!value) {
    // Both references are required here, although ProfileValue reads the profile alone.
    if (!userManager || !profile) return;
    value = ProfileValue();
  }
  DataValue = engine::ToText(*value);
  listener->SliderField->SetValue(*value);
}

void PrefsField::SaveUserPref() { engine::Preferences::SetString(SettingKey, DataValue); }

// The caller must have checked profile; a key not listed here yields 0.
float PrefsField::ProfileValue() const {
  if (SettingKey == "ViewDistance") return profile->viewDistance;
  if (SettingKey == "MusicVolume") return profile->VolumeSetting(SolvaneGames::PlayerInfo::AudioChannel::Music);
  if (SettingKey == "SoundVolume") return profile->VolumeSetting(SolvaneGames::PlayerInfo::AudioChannel::Action);
  return 0.0f;
}
