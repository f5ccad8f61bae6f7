// The profile's volume levels and the mixer parameters they drive.
#include <cmath>

#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "game/settings/prefs_field.h"
#include "game/settings/volume_slider.h"
#include "tests/game/settings/device_settings_fixture.h"

namespace game_test {
namespace {

using Channel = SolvaneGames::PlayerInfo::AudioChannel;
using SolvaneGames::PlayerDeviceSettings;
using SolvaneGames::PlayerInfo;

// Checks how a slider value becomes a decibel level, where that level is kept and what the mixer
// receives. Two tables feed nested loops: one lists the channels that can be switched off, reached
// through member pointers, the other the input values with their expected decibels. The tests
// compare the level held on the profile with the parameter read back through Decibels, and the
// slider test adds the stored preference. CreateProfile comes first in the tests, since the
// setters run on the profile it returns.
struct SwitchableChannel {
  Channel channel;
  bool PlayerDeviceSettings::*enabled;
  void (PlayerInfo::*set)(float);
  void (PlayerInfo::*toggle)(bool);
  const char* parameter;
};

// The master volume has no row because it is driven by its own setter in the first test. A
// parameter name cannot be derived from its channel: the casino channel drives AUDIO_VOLUME_SLOTS,
// which the warning in the last test names as well.
constexpr SwitchableChannel kSwitchable[] = {
    {Channel::Action, &PlayerDeviceSettings::enableActionSound, &PlayerInfo::SetActionVolume,
     &PlayerInfo::ToggleActionSound, "AUDIO_VOLUME_ACTION"},
    {Channel::Ambient, &PlayerDeviceSettings::enableAmbientSound, &PlayerInfo::SetAmbientVolume,
     &PlayerInfo::ToggleAmbientSound, "AUDIO_VOLUME_AMBIENT"},
    {Channel::Casino, &PlayerDeviceSettings::enableCasinoSound, &PlayerInfo::SetCasinoVolume,
     &PlayerInfo::ToggleCasinoSound, "AUDIO_VOLUME_SLOTS"},
    {Channel::Music, &PlayerDeviceSettings::enableMusic, &PlayerInfo::SetMusicVolume, &PlayerInfo::ToggleMusic,
     "AUDIO_VOLUME_MUSIC"},
    {Channel::UI, &PlayerDeviceSettings::enableUISound, &PlayerInfo::SetUIVolume, &PlayerInfo::ToggleUISound,
     "AUDIO_VOLUME_UI"},
};

// Zero and negative values have no usable logarithm, and 0.001 gives 30 * -3 = -90, below the
// floor, so these three rows expect -80. The value 0.5 gives about -9.03 and 1 gives 0.
const struct {
  float value;
  float decibels;
} kLevels[] = {{0.0f, -80.0f}, {-0.5f, -80.0f}, {0.001f, -80.0f}, {0.5f, 30.0f * std::log10(0.5f)}, {1.0f, 0.0f}};

TEST_F(DeviceSettingsTest, LevelsAreThirtyTimesTheLogOfTheValueAndNeverBelowTheMuteLevel) {
  PlayerInfo& profile = CreateProfile();
  // Pins the formula to a literal number, because the 0.5 row of the table is computed with the
  // same expression.
  EXPECT_NEAR(30.0f * std::log10(0.5f), -9.03f, 0.01f);
  for (const auto& level : kLevels) {
    SCOPED_TRACE(level.value);
    EXPECT_FLOAT_EQ(PlayerInfo::CalculateVolume(level.value), level.decibels);
    profile.SetMasterVolume(level.value);
    EXPECT_FLOAT_EQ(profile.masterVolume, level.decibels);
    EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_MASTER"), level.decibels);
  }
}

TEST_F(DeviceSettingsTest, EverySetterStoresTheLevelAndTheParameterMutesWhileTheChannelIsOff) {
  PlayerInfo& profile = CreateProfile();
  for (const SwitchableChannel& channel : kSwitchable) {
    SCOPED_TRACE(channel.parameter);
    // The off pass starts with the parameter at 0 dB, left by the value 1 at the end of the on
    // pass, so a setter that merely skipped the mixer while off would fail here.
    for (const bool on : {true, false}) {
      profile.*channel.enabled = on;
      for (const auto& level : kLevels) {
        SCOPED_TRACE(level.value);
        (profile.*channel.set)(level.value);
        EXPECT_FLOAT_EQ(profile.VolumeLevel(channel.channel), level.decibels);
        EXPECT_FLOAT_EQ(Decibels(channel.parameter), on ? level.decibels : PlayerInfo::kMutedDecibels);
      }
    }
  }
}

TEST_F(DeviceSettingsTest, AVolumeSetWhileTheChannelIsOffAppliesWhenItIsSwitchedOn) {
  PlayerInfo& profile = CreateProfile();
  for (const SwitchableChannel& channel : kSwitchable) {
    SCOPED_TRACE(channel.parameter);
    profile.*channel.enabled = false;
    (profile.*channel.set)(0.5f);
    EXPECT_FLOAT_EQ(Decibels(channel.parameter), PlayerInfo::kMutedDecibels);
    (profile.*channel.toggle)(true);
    // The toggle is given no volume, so about -9.03 dB can only come from the level stored while
    // the channel was off.
    EXPECT_FLOAT_EQ(Decibels(channel.parameter), 30.0f * std::log10(0.5f));
    (profile.*channel.toggle)(false);
    EXPECT_FLOAT_EQ(Decibels(channel.parameter), PlayerInfo::kMutedDecibels);
    // The toggles leave the on flag to the widgets.
    EXPECT_FALSE(profile.*channel.enabled);
  }
}

TEST_F(DeviceSettingsTest, ASliderChangeIsStoredAndTheNextLoadReadsItBack) {
  PlayerInfo& profile = CreateProfile();
  engine::SceneObject& control = engine::CreateObject("MusicSlider");
  // Inactive while it is put together, so that the field has its setting type and field type
  // before it is activated.
  control.SetActive(false);
  auto& slider = control.AddComponent<engine::Slider>();
  auto& field = control.AddComponent<SolvaneGames::PrefsField>();
  field._settingType = SolvaneGames::PlayerSettings::SettingType::AUDIO_VOLUME_MUSIC;
  field._fieldType = SolvaneGames::PlayerSettings::FieldType::Float;
  auto& volume = control.AddComponent<SolvaneGames::AudioSlider>();
  control.SetActive(true);

  slider.SetValue(0.5f);
  // Afterwards the profile and the preference hold the plain 0.5, while the mixer holds the
  // converted level of about -9.03 dB.
  volume.SetMusicVolume();
  EXPECT_FLOAT_EQ(profile.musicVolumeSetting, 0.5f);
  EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_MUSIC"), 30.0f * std::log10(0.5f));
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("AUDIO_VOLUME_MUSIC"), 0.5f);

  // Moves the profile and the mixer away from the stored 0.5. The load can only bring 0.5 back if
  // neither of these two lines writes the preference.
  profile.musicVolumeSetting = 0.8f;
  profile.SetMusicVolume(0.8f);
  profile.LoadDeviceSettings();
  EXPECT_FLOAT_EQ(profile.musicVolumeSetting, 0.5f);
  EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_MUSIC"), 30.0f * std::log10(0.5f));
}

TEST_F(DeviceSettingsTest, WithoutAMixerTheLevelsAreStillKept) {
  PlayerInfo& profile = CreateProfile();
  profile.audioMixer = nullptr;
  profile.SetCasinoVolume(1.0f);
  // Zero is the decibel level of full volume, 30 * log10(1), and not silence.
  EXPECT_FLOAT_EQ(profile.casinoVolume, 0.0f);
  profile.audioMixer = engine::AudioMixer::Create("Bare");
  profile.SetCasinoVolume(0.5f);
  // The comparison covers the whole list of warnings, so the earlier call with a null mixer must
  // not have logged one.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"The audio mixer Bare exposes no parameter AUDIO_VOLUME_SLOTS"});
}

}  // namespace
}  // namespace game_test
