// The profile's device settings, loaded from the local preferences.
#include <cmath>
#include <functional>
#include <string>

#include "engine/storage/preferences.h"
#include "tests/game/settings/device_settings_fixture.h"

namespace game_test {
namespace {

using engine::Preferences;
using SolvaneGames::PlayerInfo;

// One row ties a preference key to the profile field loaded from it, with the field's expected
// value when the key is stored and when it is absent.
struct DeviceSetting {
  const char* key;
  // Writes the key in the form its widget stores it.
  std::function<void()> store;
  // Returning double lets flags, integers and floats share one column: a bool converts to 1 or 0,
  // so an enabled toggle compares equal to 1.
  std::function<double(const PlayerInfo&)> held;
  // In each row this differs from whenAbsent. A key that the load ignored would leave the default
  // in the field and fail the comparison, so a new row needs two different numbers as well.
  double whenStored;
  double whenAbsent;
};

// The flags are spelled on purpose in mixed ways, such as " fAlSe ", "FALSE" and "true", so the
// rows also check that letter case and surrounding spaces do not matter. The defaults differ by
// kind: toggles start on, inversions off, sensitivities at 1, and the volumes at 1, 0.9 or 0.8.
const DeviceSetting kDeviceSettings[] = {
    {"AUDIO_TOGGLE_MUSIC", [] { Preferences::SetString("AUDIO_TOGGLE_MUSIC", "False"); },
     [](const PlayerInfo& p) { return p.enableMusic; }, 0, 1},
    {"AUDIO_TOGGLE_ACTION", [] { Preferences::SetString("AUDIO_TOGGLE_ACTION", " fAlSe "); },
     [](const PlayerInfo& p) { return p.enableActionSound; }, 0, 1},
    {"AUDIO_TOGGLE_SLOTS", [] { Preferences::SetString("AUDIO_TOGGLE_SLOTS", "False"); },
     [](const PlayerInfo& p) { return p.enableCasinoSound; }, 0, 1},
    {"AUDIO_TOGGLE_UI", [] { Preferences::SetString("AUDIO_TOGGLE_UI", "FALSE"); },
     [](const PlayerInfo& p) { return p.enableUISound; }, 0, 1},
    {"AUDIO_VOLUME_MASTER", [] { Preferences::SetFloat("AUDIO_VOLUME_MASTER", 0.25f); },
     [](const PlayerInfo& p) { return p.masterVolumeSetting; }, 0.25, 1},
    {"AUDIO_VOLUME_ACTION", [] { Preferences::SetFloat("AUDIO_VOLUME_ACTION", 0.5f); },
     [](const PlayerInfo& p) { return p.actionVolumeSetting; }, 0.5, 0.9f},
    {"AUDIO_VOLUME_SLOTS", [] { Preferences::SetFloat("AUDIO_VOLUME_SLOTS", 0.375f); },
     [](const PlayerInfo& p) { return p.casinoVolumeSetting; }, 0.375, 0.8f},
    {"AUDIO_VOLUME_MUSIC", [] { Preferences::SetFloat("AUDIO_VOLUME_MUSIC", 0.625f); },
     [](const PlayerInfo& p) { return p.musicVolumeSetting; }, 0.625, 0.8f},
    {"AUDIO_VOLUME_UI", [] { Preferences::SetFloat("AUDIO_VOLUME_UI", 0.75f); },
     [](const PlayerInfo& p) { return p.uiVolumeSetting; }, 0.75, 0.8f},
    {"CAMERA_STYLE", [] { Preferences::SetInt("CAMERA_STYLE", 2); }, [](const PlayerInfo& p) { return p.cameraStyle; },
     2, 0},
    {"CONTROLER_LEFTHORIZONTAL_SENSITIVITY",
     [] { Preferences::SetFloat("CONTROLER_LEFTHORIZONTAL_SENSITIVITY", 1.5f); },
     [](const PlayerInfo& p) { return p.leftHorizontalSensitivity; }, 1.5, 1},
    {"CONTROLER_LEFTVERTICAL_SENSITIVITY", [] { Preferences::SetFloat("CONTROLER_LEFTVERTICAL_SENSITIVITY", 0.25f); },
     [](const PlayerInfo& p) { return p.leftVerticalSensitivity; }, 0.25, 1},
    {"CONTROLER_LEFTVERTICAL_INVERT", [] { Preferences::SetString("CONTROLER_LEFTVERTICAL_INVERT", "True"); },
     [](const PlayerInfo& p) { return p.invertLeftVertical; }, 1, 0},
    {"CONTROLER_RIGHTHORIZONTAL_SENSITIVITY",
     [] { Preferences::SetFloat("CONTROLER_RIGHTHORIZONTAL_SENSITIVITY", 2.0f); },
     [](const PlayerInfo& p) { return p.rightHorizontalSensitivity; }, 2, 1},
    {"CONTROLER_RIGHTVERTICAL_SENSITIVITY", [] { Preferences::SetFloat("CONTROLER_RIGHTVERTICAL_SENSITIVITY", 0.5f); },
     [](const PlayerInfo& p) { return p.rightVerticalSensitivity; }, 0.5, 1},
    {"CONTROLER_RIGHTVERTICAL_INVERT", [] { Preferences::SetString("CONTROLER_RIGHTVERTICAL_INVERT", "true"); },
     [](const PlayerInfo& p) { return p.invertRightVertical; }, 1, 0},
};

// Two profiles are compared, one created before anything is stored and one after all the rows are
// written.
TEST_F(DeviceSettingsTest, EachKeyLoadsItsStoredFormOrItsDefault) {
  const PlayerInfo& fresh = CreateProfile();
  for (const DeviceSetting& setting : kDeviceSettings) {
    // A row's default is checked just before that row is stored, so its own key is still absent at
    // this point.
    EXPECT_FLOAT_EQ(setting.held(fresh), setting.whenAbsent) << setting.key;
    setting.store();
  }
  // The stored values are expected in a profile created after the writes, since a profile takes
  // them up when it is created.
  const PlayerInfo& loaded = CreateProfile();
  for (const DeviceSetting& setting : kDeviceSettings) {
    EXPECT_FLOAT_EQ(setting.held(loaded), setting.whenStored) << setting.key;
  }
  // Covers both loads: neither an absent key nor any spelling used in the table may count as
  // unreadable.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(DeviceSettingsTest, AFreshDeviceTurnsEveryChannelOnAtItsDefaultLevel) {
  CreateProfile();
  // A level x becomes 30 * log10(x) decibels, so the master default of 1 gives exactly 0.
  EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_MASTER"), 0.0f);
  // With the default of 0.9 this is about -1.37 dB, and the 0.8 of the next three channels gives
  // about -2.91 dB.
  EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_ACTION"), 30.0f * std::log10(0.9f));
  for (const char* parameter : {"AUDIO_VOLUME_SLOTS", "AUDIO_VOLUME_MUSIC", "AUDIO_VOLUME_UI"}) {
    EXPECT_FLOAT_EQ(Decibels(parameter), 30.0f * std::log10(0.8f)) << parameter;
  }
  // Nothing loads the ambient channel.
  EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_AMBIENT"), 0.0f);
}

// The two toggles hold opposite values, so a casino channel that followed the UI toggle would stay
// audible and fail here.
TEST_F(DeviceSettingsTest, ACasinoToggleStoredOffMutesTheCasinoWhateverTheUIToggleHolds) {
  Preferences::SetString("AUDIO_TOGGLE_SLOTS", "False");
  Preferences::SetString("AUDIO_TOGGLE_UI", "True");
  const PlayerInfo& profile = CreateProfile();
  EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_SLOTS"), PlayerInfo::kMutedDecibels);
  // Muting reaches the mixer only. The profile keeps the casino level at about -2.91 dB, ready for
  // when the channel is turned on again.
  EXPECT_FLOAT_EQ(profile.casinoVolume, 30.0f * std::log10(0.8f));
  EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_UI"), 30.0f * std::log10(0.8f));
}

// Neither "yes" nor "1" counts as a flag. The two keys have opposite defaults, on for the casino
// sound and off for the inversion, so a fixed fallback of true or false would fail one of the
// checks.
TEST_F(DeviceSettingsTest, AnUnreadableFlagTakesItsDefaultWithAWarningAndTheLoadGoesOn) {
  Preferences::SetString("AUDIO_TOGGLE_SLOTS", "yes");
  Preferences::SetString("CONTROLER_RIGHTVERTICAL_INVERT", "1");
  Preferences::SetFloat("AUDIO_VOLUME_MASTER", 0.5f);
  const PlayerInfo& profile = CreateProfile();
  EXPECT_TRUE(profile.enableCasinoSound);
  EXPECT_FALSE(profile.invertRightVertical);
  // A readable number in the same load still arrives: 0.5 instead of the default 1.
  EXPECT_FLOAT_EQ(profile.masterVolumeSetting, 0.5f);
  // The whole list is compared, so there must be one warning for each bad key, in this order, and
  // no others.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Unreadable device setting AUDIO_TOGGLE_SLOTS",
                                      "Unreadable device setting CONTROLER_RIGHTVERTICAL_INVERT"}));
}

}  // namespace
}  // namespace game_test
