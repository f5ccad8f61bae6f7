/*
 * Turns a slider change into a volume: each registered method names a channel and passes it to
 * ApplyTo, which updates the profile first and then hands the value as text to the preference
 * field. Awake has to run first, since it finds the objects ApplyTo works on.
 */
#include "game/settings/volume_slider.h"

#include "engine/core/find.h"
#include "engine/text/number_format.h"
#include "game/managers/player_manager.h"
#include "game/settings/prefs_field.h"

namespace SolvaneGames {

void VolumeSlider::Awake() {
  if (!slider) slider = GetComponent<engine::Slider>();
  playerManager = engine::FindObjectOfType<Managers::PlayerManager>();
  prefsField = GetComponent<PrefsField>();
}

void VolumeSlider::ApplyTo(PlayerInfo::AudioChannel channel) {
  // Without a profile the value is not stored either, so the preferences do not move ahead of the
  // profile.
  if (!slider || !playerManager || !playerManager->playerInfo) return;
  PlayerInfo& profile = *playerManager->playerInfo;
  const float value = slider->value();
  profile.SetVolume(channel, value);
  profile.VolumeSetting(channel) = value;
  // SetData saves at once under the field's own setting key, not one derived from `channel`, so
  // the field must be set up for the same volume.
  if (prefsField) prefsField->SetData(engine::ToText(value));
}

void AudioSlider::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("SetMasterVolume", &AudioSlider::SetMasterVolume);
  table.RegisterMessage("SetActionVolume", &AudioSlider::SetActionVolume);
  table.RegisterMessage("SetCasinoVolume", &AudioSlider::SetCasinoVolume);
  table.RegisterMessage("SetMusicVolume", &AudioSlider::SetMusicVolume);
}

void Slider_Audio_Volume::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("SetMasterVolume", &Slider_Audio_Volume::SetMasterVolume);
  table.RegisterMessage("SetActionVolume", &Slider_Audio_Volume::SetActionVolume);
  // The counterpart of AudioSlider's SetCasinoVolume: both names reach the Casino channel.
  table.RegisterMessage("SetSlotsVolume", &Slider_Audio_Volume::SetSlotsVolume);
  table.RegisterMessage("SetMusicVolume", &Slider_Audio_Volume::SetMusicVolume);
}

}  // namespace SolvaneGames
