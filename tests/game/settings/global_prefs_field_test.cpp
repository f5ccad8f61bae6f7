// The older, namespace-free preference field: flags and numbers shown from the local
// preferences, with the profile's value as the slider's fallback.
#include "game/settings/global_prefs_field.h"

#include <string>

#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/managers/user_manager.h"
#include "game/settings/field_value_change_listener.h"
#include "tests/game/settings/device_settings_fixture.h"

namespace game_test {
namespace {

using engine::Preferences;
using SolvaneGames::FieldValueChangeListener;

// Builds a control around the global PrefsField, and the tests then look at the box or slider
// through the listener beside it.
class GlobalPrefsFieldTest : public DeviceSettingsTest {
 protected:
  ::PrefsField& Field(std::string key, bool checkBox) {
    engine::SceneObject& object = engine::CreateObject("Control");
    // The object stays inactive until the listener, its widget and the key are in place.
    // Activation makes the field read its value, so anything set after it would come too late.
    object.SetActive(false);
    auto& listener = object.AddComponent<FieldValueChangeListener>();
    if (checkBox) {
      listener.CheckboxField = object.AddComponent<engine::Toggle>();
      // Starts unchecked, so a checked box in a test can only be the field's doing.
      listener.CheckboxField->SetIsOnWithoutNotify(false);
    } else {
      listener.SliderField = object.AddComponent<engine::Slider>();
      // The largest number shown in these tests is 450, so the range has to reach beyond it.
      listener.SliderField->SetMaxValue(1000.0f);
      // No case expects 7 from the store or the profile, so a slider still at 7 was left alone and
      // any other value was set by the field.
      listener.SliderField->SetValue(7.0f);
    }
    auto& field = object.AddComponent<::PrefsField>();
    field.SettingKey = std::move(key);
    object.SetActive(true);
    return field;
  }

  static engine::Toggle& Box(::PrefsField& field) {
    return *field.GetComponent<FieldValueChangeListener>()->CheckboxField;
  }
  static engine::Slider& Slider(::PrefsField& field) {
    return *field.GetComponent<FieldValueChangeListener>()->SliderField;
  }
};

TEST_F(GlobalPrefsFieldTest, ABoxShowsItsReadableStoredFlagAndIsOtherwiseChecked) {
  // The spelling of dataValue tells the two paths apart: a flag read from the store comes back as
  // "True" or "False", while the fallback for an absent or unreadable one is lower-case "true".
  const struct {
    const char* stored;  // none: the key is absent
    bool shown;
    const char* dataValue;
  } cases[] = {{nullptr, true, "true"}, {"FALSE", false, "False"}, {"True", true, "True"}, {"maybe", true, "true"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // The cases share one key, so it is cleared each time; otherwise the absent case would depend
    // on its place in the list.
    Preferences::DeleteAll();
    if (c.stored) Preferences::SetString("ShowHints", c.stored);
    ::PrefsField& field = Field("ShowHints", true);
    EXPECT_EQ(Box(field).isOn(), c.shown);
    EXPECT_EQ(field.DataValue, c.dataValue);
  }
}

TEST_F(GlobalPrefsFieldTest, ASliderShowsItsStoredNumberElseTheProfilesValueForItsKey) {
  SolvaneGames::PlayerInfo& profile = CreateProfile();
  profile.viewDistance = 300.0f;
  engine::CreateObject("_Login").AddComponent<UserManager>().SetEnabled(false);
  // This field keeps its numbers as text, so the entry is written with SetString and not SetFloat.
  Preferences::SetString("SoundVolume", "0.25");
  const struct {
    const char* key;
    // Brightness is neither stored nor set on the profile, and the slider then goes to 0 instead
    // of staying at 7.
    float shown;
  } cases[] = {{"SoundVolume", 0.25f}, {"ViewDistance", 300.0f}, {"Brightness", 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ::PrefsField& field = Field(c.key, false);
    EXPECT_FLOAT_EQ(Slider(field).value(), c.shown);
    // Compared as a number, so the test does not fix how many digits the text has.
    EXPECT_FLOAT_EQ(std::stof(field.DataValue), c.shown);
  }
}

TEST_F(GlobalPrefsFieldTest, WithoutAProfileASliderWithNothingStoredStaysAndTheShownValueIsStoredAsText) {
  ::PrefsField& field = Field("ViewDistance", false);
  // With no profile there is no fallback, so both the slider and DataValue keep what they had.
  EXPECT_FLOAT_EQ(Slider(field).value(), 7.0f);
  EXPECT_EQ(field.DataValue, "");
  field.DataValue = "450";
  // Saving writes DataValue, not the slider's position: the slider is still at 7 while "450" is
  // stored. Reading the entry back is what moves the slider.
  field.SaveUserPref();
  EXPECT_EQ(Preferences::GetString("ViewDistance"), "450");
  field.GetUserPref();
  EXPECT_FLOAT_EQ(Slider(field).value(), 450.0f);
}

}  // namespace
}  // namespace game_test
