#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "game/profile/player_settings.h"

class UserManager;

namespace SolvaneGames {

class FieldValueChangeListener;
class PlayerInfo;

// One device setting on a settings screen: it stores `_dataValue` under the setting's key and,
// each time it is enabled, shows the stored (or the profile's current) value on the control of
// the value-change listener on its object.
class PrefsField : public engine::Behaviour {
  ENGINE_COMPONENT(PrefsField)

 public:
  PlayerSettings::SettingType _settingType = PlayerSettings::SettingType::AUDIO_TOGGLE_MUSIC;
  // Must match the profile's reader of the key: text for check boxes, float for volumes,
  // sensitivities and the view distance, integer for the camera style.
  PlayerSettings::FieldType _fieldType = PlayerSettings::FieldType::String;
  std::string _dataValue;
  engine::Ref<PlayerInfo> profile;
  engine::Ref<UserManager> userManager;

  std::string_view _settingsKey() const { return PlayerSettings::Key(_settingType); }

  // A number that does not read as one is not stored; a warning says so.
  void SaveUserPref();
  void SetData(std::string value);
  void GetUserPref();

  void Awake() override;
  void OnEnable() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void ShowOnCheckbox(FieldValueChangeListener& listener);
  void ShowOnSlider(FieldValueChangeListener& listener);
};

}  // namespace SolvaneGames
