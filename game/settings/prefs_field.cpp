/*
 * Moves one setting between the preferences store, the text in `_dataValue` and a control on
 * screen. Writing goes from SetData to SaveUserPref, which parses the text as `_fieldType` asks;
 * reading goes from OnEnable to GetUserPref, which hands over to the check box or the slider path.
 * Sliders also depend on the user manager found in Awake and on the profile found at each enable,
 * and for volumes that path assigns to the profile as well as to the control.
 */
#include "game/settings/prefs_field.h"

#include <optional>

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "game/settings/field_value_change_listener.h"

namespace SolvaneGames {
namespace {

using Setting = PlayerSettings::SettingType;
using Channel = PlayerInfo::AudioChannel;

// An empty answer tells ShowOnSlider that the setting is no volume, and it then looks among the
// profile's other values.
std::optional<Channel> VolumeChannelOf(Setting setting) {
  switch (setting) {
    case Setting::AUDIO_VOLUME_ACTION:
      return Channel::Action;
    case Setting::AUDIO_VOLUME_MUSIC:
      return Channel::Music;
    case Setting::AUDIO_VOLUME_CASINO:
      return Channel::Casino;
    case Setting::AUDIO_VOLUME_MASTER:
      return Channel::Master;
    case Setting::AUDIO_VOLUME_AMBIENT:
      return Channel::Ambient;
    default:
      return std::nullopt;
  }
}

// The profile's value that a slider of this key shows; none for keys it has none for.
std::optional<float> ProfileValueOf(Setting setting, const PlayerInfo& profile) {
  switch (setting) {
    case Setting::CONTROLER_LEFTHORIZONTAL_SENSITIVITY:
      return profile.leftHorizontalSensitivity;
    case Setting::CONTROLER_LEFTVERTICAL_SENSITIVITY:
      return profile.leftVerticalSensitivity;
    case Setting::CONTROLER_RIGHTHORIZONTAL_SENSITIVITY:
      return profile.rightHorizontalSensitivity;
    case Setting::CONTROLER_RIGHTVERTICAL_SENSITIVITY:
      return profile.rightVerticalSensitivity;
    case Setting::CAMERA_VIEW_DISTANCE:
      return profile.viewDistance;
    default:
      return std::nullopt;
  }
}

}  // namespace

void PrefsField::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("SaveUserPref", &PrefsField::SaveUserPref);
  table.RegisterMessage("SetData", &PrefsField::SetData);
  table.RegisterMessage("GetUserPref", &PrefsField::GetUserPref);
}

// Only its presence matters in this class: without it GetUserPref leaves sliders alone, while
// check boxes are still refreshed.
void PrefsField::Awake() { userManager = engine::FindObjectOfType<UserManager>(); }

// Without a profile nothing is refreshed, not even a check box, which takes nothing from the
// profile.
void PrefsField::OnEnable() {
  profile = engine::FindObjectOfType<PlayerInfo>();
  if (!profile) {
    engine::Log::Error("Could not find PlayerInfo! - Exiting...");
    return;
  }
  GetUserPref();
}

void PrefsField::SetData(std::string value) {
  _dataValue = std::move(value);
  SaveUserPref();
}

// A number is parsed before anything is written, so a text such as "abc" for an Int field leaves
// the earlier stored value in place. Successful cases return inside the switch; only a failed
// parse breaks out to the warning. A String field stores its text as it is, even when empty.
void PrefsField::SaveUserPref() {
  const std::string_view key = _settingsKey();
  switch (_fieldType) {
    case PlayerSettings::FieldType::Float:
      if (const std::optional<float> value = engine::TryParseFloat(_dataValue)) {
        engine::Preferences::SetFloat(key, *value);
        return;
      }
      break;
    case PlayerSettings::FieldType::Int:
      if (const std::optional<std::int32_t> value = engine::TryParseInt32(_dataValue)) {
        engine::Preferences::SetInt(key, *value);
        return;
      }
      break;
    case PlayerSettings::FieldType::String:
      engine::Preferences::SetString(key, _dataValue);
      return;
  }
  engine::Log::Warning("The setting {0} is not stored: \"{1}\" is not a number", key, _dataValue);
}

void PrefsField::GetUserPref() {
  const engine::Ref<FieldValueChangeListener> listener = GetComponent<FieldValueChangeListener>();
  if (!listener) return;
  // The check box wins when the listener has both controls.
  if (listener->CheckboxField) {
    ShowOnCheckbox(*listener);
  } else if (listener->SliderField && userManager && profile) {
    ShowOnSlider(*listener);
  }
}

// An absent or unreadable text leaves the box as the scene set it.
void PrefsField::ShowOnCheckbox(FieldValueChangeListener& listener) {
  // The flag is read as text, which is why a check box needs the String field type. Either way
  // `_dataValue` ends up matching the box, so a later SaveUserPref stores what is shown.
  const std::optional<bool> stored = engine::TryParseBool(engine::Preferences::GetString(_settingsKey()));
  if (!stored) {
    _dataValue = FlagText(listener.CheckboxField->isOn());
    return;
  }
  _dataValue = FlagText(*stored);
  listener.CheckboxField->SetIsOn(*stored);
}

void PrefsField::ShowOnSlider(FieldValueChangeListener& listener) {
  if (const std::optional<Channel> channel = VolumeChannelOf(_settingType)) {
    // Volumes are stored as floats, so reading them as text answers the current setting.
    float& setting = profile->VolumeSetting(*channel);
    const std::string stored = engine::Preferences::GetString(_settingsKey(), engine::ToText(setting));
    // `setting` is a reference into the profile, so this assigns the profile's own volume. A text
    // that does not parse gives the old value back: with a setting of 0.5 and "abc" read, it stays
    // 0.5.
    setting = engine::TryParseFloat(stored).value_or(setting);
    _dataValue = engine::ToText(setting);
  } else if (const std::optional<float> value = ProfileValueOf(_settingType, *profile)) {
    _dataValue = engine::ToText(*value);
  }
  // For a setting that is neither a volume nor a profile value, `_dataValue` still holds what it
  // had before, and that is what the slider gets. An empty or non-numeric text leaves the slider
  // where it is.
  if (_dataValue.empty()) return;
  if (const std::optional<float> value = engine::TryParseFloat(_dataValue)) listener.SliderField->SetValue(*value);
}

}  // namespace SolvaneGames
