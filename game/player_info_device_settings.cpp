// The profile's device settings: the local preferences they load from and the mixer they drive.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_parse.h"
#include "game/player_info.h"
#include "game/profile/player_settings.h"

namespace SolvaneGames {
namespace {

using Channel = PlayerInfo::AudioChannel;
using Setting = PlayerSettings::SettingType;

// Ties a channel to its fields in PlayerDeviceSettings and to its mixer parameter through member
// pointers, so one setter and one toggle serve all channels.
struct ChannelFields {
  // None for the master channel, which is always on.
  bool PlayerDeviceSettings::*enabled;
  // The slider value as the player sets it; the level next to it is the same volume in decibels,
  // derived by CalculateVolume.
  float PlayerDeviceSettings::*setting;
  float PlayerDeviceSettings::*level;
  std::string_view parameter;
};

// In the order of PlayerInfo::AudioChannel.
constexpr std::array<ChannelFields, 6> kChannels{{
    {nullptr, &PlayerDeviceSettings::masterVolumeSetting, &PlayerDeviceSettings::masterVolume, "AUDIO_VOLUME_MASTER"},
    {&PlayerDeviceSettings::enableActionSound, &PlayerDeviceSettings::actionVolumeSetting,
     &PlayerDeviceSettings::actionVolume, "AUDIO_VOLUME_ACTION"},
    {&PlayerDeviceSettings::enableAmbientSound, &PlayerDeviceSettings::ambientVolumeSetting,
     &PlayerDeviceSettings::ambientVolume, "AUDIO_VOLUME_AMBIENT"},
    {&PlayerDeviceSettings::enableCasinoSound, &PlayerDeviceSettings::casinoVolumeSetting,
     &PlayerDeviceSettings::casinoVolume, "AUDIO_VOLUME_SLOTS"},
    {&PlayerDeviceSettings::enableMusic, &PlayerDeviceSettings::musicVolumeSetting, &PlayerDeviceSettings::musicVolume,
     "AUDIO_VOLUME_MUSIC"},
    {&PlayerDeviceSettings::enableUISound, &PlayerDeviceSettings::uiVolumeSetting, &PlayerDeviceSettings::uiVolume,
     "AUDIO_VOLUME_UI"},
}};

// The enum value is the row index and is not range-checked, so a new channel needs its row at the
// same position in kChannels.
const ChannelFields& FieldsOf(Channel channel) { return kChannels[static_cast<std::size_t>(channel)]; }

// A channel's key among the local preferences.
struct StoredChannel {
  Channel channel;
  std::string_view key;
};

// The order in which the profile loads them.
constexpr std::array<StoredChannel, 4> kToggles{{
    {Channel::Action, "AUDIO_TOGGLE_ACTION"},
    {Channel::Music, "AUDIO_TOGGLE_MUSIC"},
    {Channel::Casino, "AUDIO_TOGGLE_SLOTS"},
    {Channel::UI, DeviceSettingKeys::kToggleUI},
}};
// Loaded after the toggles. The keys are those of the local preferences; the mixer parameters come
// from kChannels, even where both have the same text.
constexpr std::array<StoredChannel, 5> kVolumes{{
    {Channel::Master, "AUDIO_VOLUME_MASTER"},
    {Channel::Action, "AUDIO_VOLUME_ACTION"},
    {Channel::Casino, DeviceSettingKeys::kVolumeSlots},
    {Channel::Music, "AUDIO_VOLUME_MUSIC"},
    {Channel::UI, DeviceSettingKeys::kVolumeUI},
}};

// A text that reads as neither true nor false counts as absent.
bool ReadFlag(std::string_view key, bool fallback) {
  // The fallback goes in as text, so a key that was never stored parses to the fallback without a
  // warning. Only a stored text that does not parse reaches the warning below.
  const std::string text = engine::Preferences::GetString(key, fallback ? "true" : "false");
  if (const std::optional<bool> flag = engine::TryParseBool(text)) return *flag;
  engine::Log::Warning("Unreadable device setting {0}", key);
  return fallback;
}

float ReadFloat(Setting setting, float current) {
  // The field's current value is the default, so a missing key leaves it unchanged.
  return engine::Preferences::GetFloat(PlayerSettings::Key(setting), current);
}

}  // namespace

std::string_view PlayerInfo::MixerParameter(AudioChannel channel) { return FieldsOf(channel).parameter; }

float PlayerInfo::CalculateVolume(float value) {
  // Written as a negation so that NaN mutes as well; 0 and negative values must not reach the
  // logarithm, which has no finite result for them.
  if (!(value > 0.0f)) return kMutedDecibels;
  // A value of 1 gives 0 dB, 0.5 about -9 and 0.1 gives -30. A value of 0.001 would give -90 and
  // is raised to -80. There is no upper limit: 10 gives +30.
  return std::max(kMutedDecibels, 30.0f * std::log10(value));
}

void PlayerInfo::SetVolume(AudioChannel channel, float value) {
  const ChannelFields& fields = FieldsOf(channel);
  // The level is stored even while the channel is off, so that ToggleSound can bring it back later
  // without knowing the slider value.
  this->*fields.level = CalculateVolume(value);
  ApplyLevel(channel, SoundEnabled(channel) ? this->*fields.level : kMutedDecibels);
}

void PlayerInfo::ToggleSound(AudioChannel channel, bool on) {
  ApplyLevel(channel, on ? VolumeLevel(channel) : kMutedDecibels);
}

// The reference is writable, but assigning through it changes only the slider value; SetVolume has
// to follow for the level and the mixer to change.
float& PlayerInfo::VolumeSetting(AudioChannel channel) { return this->*FieldsOf(channel).setting; }

bool PlayerInfo::SoundEnabled(AudioChannel channel) const {
  const ChannelFields& fields = FieldsOf(channel);
  // The null test must come first, since master has no flag to read.
  return fields.enabled == nullptr || this->*fields.enabled;
}

float PlayerInfo::VolumeLevel(AudioChannel channel) const { return this->*FieldsOf(channel).level; }

void PlayerInfo::ApplyLevel(AudioChannel channel, float decibels) const {
  if (!audioMixer) return;
  const std::string_view parameter = FieldsOf(channel).parameter;
  // A parameter the mixer does not know only causes a warning; the level stored in the profile
  // stands.
  if (!audioMixer->SetFloat(parameter, decibels)) {
    engine::Log::Warning("The audio mixer {0} exposes no parameter {1}", audioMixer->name, parameter);
  }
}

void PlayerInfo::LoadDeviceSettings() {
  for (const StoredChannel& toggle : kToggles) {
    // Master must stay out of kToggles: its flag pointer is null and is dereferenced here without
    // a test.
    bool& enabled = this->*FieldsOf(toggle.channel).enabled;
    enabled = ReadFlag(toggle.key, true);
    ToggleSound(toggle.channel, enabled);
  }
  // Runs after the toggles because SetVolume consults the on flags. With music off and its slider
  // at 0.5, the first loop sends -80, and this one stores about -9 as the level but sends -80
  // again. With music on, it replaces the level the first loop sent, which came from before the
  // load.
  for (const StoredChannel& volume : kVolumes) {
    float& setting = VolumeSetting(volume.channel);
    setting = engine::Preferences::GetFloat(volume.key, setting);
    SetVolume(volume.channel, setting);
  }
  // A missing key gives 0 here, not the current style as with the sensitivities below.
  cameraStyle = engine::Preferences::GetInt(PlayerSettings::Key(Setting::CAMERA_STYLE), 0);
  // Only kept: nothing applies them yet.
  leftHorizontalSensitivity = ReadFloat(Setting::CONTROLER_LEFTHORIZONTAL_SENSITIVITY, leftHorizontalSensitivity);
  leftVerticalSensitivity = ReadFloat(Setting::CONTROLER_LEFTVERTICAL_SENSITIVITY, leftVerticalSensitivity);
  // A missing or unreadable inversion turns it off, whatever the field held before.
  invertLeftVertical = ReadFlag(PlayerSettings::Key(Setting::CONTROLER_LEFTVERTICAL_INVERT), false);
  rightHorizontalSensitivity = ReadFloat(Setting::CONTROLER_RIGHTHORIZONTAL_SENSITIVITY, rightHorizontalSensitivity);
  rightVerticalSensitivity = ReadFloat(Setting::CONTROLER_RIGHTVERTICAL_SENSITIVITY, rightVerticalSensitivity);
  invertRightVertical = ReadFlag(PlayerSettings::Key(Setting::CONTROLER_RIGHTVERTICAL_INVERT), false);
}

}  // namespace SolvaneGames
