// The settings screens' widgets: preference fields, their labels, the sound toggles, the hint
// check box and the music mixer's start.
#include <memory>
#include <string>

#include "engine/core/instantiate.h"
#include "engine/storage/preferences.h"
#include "engine/text/culture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/dialogs/message_dialog.h"
#include "game/events/scene_bindings.h"
#include "game/managers/user_manager.h"
#include "game/settings/field_value_change_listener.h"
#include "game/settings/hint_toggle.h"
#include "game/settings/music_volume_audio_manager.h"
#include "game/settings/prefs_field.h"
#include "game/settings/sound_toggles.h"
#include "game/settings/view_distance.h"
#include "tests/game/settings/device_settings_fixture.h"

namespace game_test {
namespace {

using engine::Preferences;
using SolvaneGames::FieldValueChangeListener;
using SolvaneGames::PlayerInfo;
using SolvaneGames::PrefsField;
using Setting = SolvaneGames::PlayerSettings::SettingType;
using FieldType = SolvaneGames::PlayerSettings::FieldType;

// Builds check boxes and sliders wired as on the settings screens, so that a change runs from the
// widget through the listener to the preference field and the store.
class SettingsWidgetsTest : public DeviceSettingsTest {
 protected:
  // A settings control as the screens build it: its change refreshes the label and stores the
  // value through the preference field.
  struct Control {
    engine::SceneObject* object;
    PrefsField* field;
    FieldValueChangeListener* listener;
  };

  Control CheckBox(Setting setting, bool sceneState) {
    engine::SceneObject& object = engine::CreateObject("CheckBox");
    object.SetActive(false);
    auto& box = object.AddComponent<engine::Toggle>();
    // Set without notifying, as a state saved in the scene would be, so it does not count as a
    // change.
    box.SetIsOnWithoutNotify(sceneState);
    label = &engine::CreateObject("Label", object.transform()).AddComponent<engine::Text>();
    auto& listener = object.AddComponent<FieldValueChangeListener>();
    listener.CheckboxField = box;
    // Bound before the object is activated, so a change made while the field shows its stored
    // value already passes through the listener. The stored text expected in the check box test
    // depends on this.
    SolvaneGames::Events::BindIgnoringValue(box.onValueChanged, listener, &FieldValueChangeListener::UpdateValueLabel);
    return Finish(object, listener, setting, FieldType::String);
  }

  Control Slider(Setting setting, FieldType type = FieldType::Float) {
    engine::SceneObject& object = engine::CreateObject("Slider");
    object.SetActive(false);
    auto& slider = object.AddComponent<engine::Slider>();
    // Leaves room for the view distance of 750 used below.
    slider.SetMaxValue(1000.0f);
    auto& listener = object.AddComponent<FieldValueChangeListener>();
    listener.SliderField = slider;
    label = &engine::CreateObject("Value", object.transform()).AddComponent<engine::Text>();
    listener.ValueLabel = *label;
    SolvaneGames::Events::BindIgnoringValue(slider.onValueChanged, listener,
                                            &FieldValueChangeListener::UpdateValueLabel);
    return Finish(object, listener, setting, type);
  }

  // The setting and type are given before activation, because that is when the field looks up its
  // value.
  Control Finish(engine::SceneObject& object, FieldValueChangeListener& listener, Setting setting, FieldType type) {
    auto& field = object.AddComponent<PrefsField>();
    field._settingType = setting;
    field._fieldType = type;
    object.SetActive(true);
    return {&object, &field, &listener};
  }

  // The component is disabled; the tests need a login manager to exist, not to run.
  void AddLoginManager() { engine::CreateObject("_Login").AddComponent<UserManager>().SetEnabled(false); }

  // Belongs to the control built last; building another one replaces it.
  engine::Text* label = nullptr;
};

TEST_F(SettingsWidgetsTest, ACheckBoxShowsItsStoredFlagAndOtherwiseKeepsItsSceneState) {
  CreateProfile();
  const struct {
    const char* stored;  // none: the key is absent
    // Where a readable flag is stored, the scene state is its opposite, so the box has to change
    // to pass. Unreadable text such as "maybe" leaves the scene state as it is.
    bool sceneState;
    bool shown;
    const char* dataValue;
  } cases[] = {{nullptr, false, false, "False"},
               {"true", false, true, "True"},
               {" FALSE ", true, false, "False"},
               {"maybe", true, true, "True"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // The cases share one key, and a value stored by one control would otherwise decide what the
    // next one shows.
    Preferences::DeleteAll();
    if (c.stored) Preferences::SetString("AUDIO_TOGGLE_MUSIC", c.stored);
    const Control control = CheckBox(Setting::AUDIO_TOGGLE_MUSIC, c.sceneState);
    EXPECT_EQ(control.listener->CheckboxField->isOn(), c.shown);
    EXPECT_EQ(control.field->_dataValue, c.dataValue);
    // Only a box that the stored flag changed has stored anything.
    const bool changed = c.stored && c.shown != c.sceneState;
    // Three outcomes: a changed box rewrites the entry in its own spelling, so " FALSE " becomes
    // "False"; an unchanged one leaves the text alone, so "maybe" stays; and an absent key stays
    // absent.
    EXPECT_EQ(Preferences::GetString("AUDIO_TOGGLE_MUSIC", "absent"), changed    ? c.dataValue
                                                                      : c.stored ? c.stored
                                                                                 : "absent");
  }
}

TEST_F(SettingsWidgetsTest, ACheckBoxChangeColoursItsLabelAndStoresTheFlag) {
  CreateProfile();
  const Control control = CheckBox(Setting::CONTROLER_LEFTVERTICAL_INVERT, false);
  // Unlike SetIsOnWithoutNotify this raises the change event, and that single call has to both
  // colour the label and store the flag.
  control.listener->CheckboxField->SetIsOn(true);
  EXPECT_EQ(label->color, control.listener->CheckedColor);
  EXPECT_EQ(Preferences::GetString("CONTROLER_LEFTVERTICAL_INVERT"), "True");
  control.listener->CheckboxField->SetIsOn(false);
  EXPECT_EQ(label->color, control.listener->UncheckedColor);
  EXPECT_EQ(Preferences::GetString("CONTROLER_LEFTVERTICAL_INVERT"), "False");
  EXPECT_EQ(control.listener->CheckedColor, engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
}

TEST_F(SettingsWidgetsTest, ASliderShowsTheProfilesValueOnceALoginManagerExists) {
  // Stored before the profile is created, since that is when it is loaded; the other two values
  // are set on the profile directly.
  Preferences::SetFloat("AUDIO_VOLUME_MUSIC", 0.25f);
  PlayerInfo& profile = CreateProfile();
  profile.viewDistance = 750.0f;
  profile.rightHorizontalSensitivity = 2.5f;
  const Control early = Slider(Setting::CAMERA_VIEW_DISTANCE);
  // The profile already holds 750, but without a login manager the slider stays at its initial 0.
  EXPECT_FLOAT_EQ(early.listener->SliderField->value(), 0.0f);

  AddLoginManager();
  const struct {
    Setting setting;
    float shown;
  } cases[] = {{Setting::AUDIO_VOLUME_MUSIC, 0.25f},
               {Setting::AUDIO_VOLUME_AMBIENT, 0.9f},
               {Setting::CAMERA_VIEW_DISTANCE, 750.0f},
               {Setting::CONTROLER_RIGHTHORIZONTAL_SENSITIVITY, 2.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.setting));
    const Control control = Slider(c.setting);
    EXPECT_FLOAT_EQ(control.listener->SliderField->value(), c.shown);
    // The field keeps the number as text, in the same form that ToText gives.
    EXPECT_EQ(control.field->_dataValue, engine::ToText(c.shown));
    // Showing it is a change of the slider, which its listener stores.
    EXPECT_FLOAT_EQ(Preferences::GetFloat(SolvaneGames::PlayerSettings::Key(c.setting)), c.shown);
  }
}

TEST_F(SettingsWidgetsTest, ASliderLabelShowsTheScaledWholeValueWithItsPrefixAndSuffix) {
  CreateProfile();
  AddLoginManager();
  const Control control = Slider(Setting::CONTROLER_LEFTHORIZONTAL_SENSITIVITY);
  control.listener->valueMultiplier = 100.0f;
  control.listener->Suffix = "%";
  // 0.75 * 100 = 75, shown with the suffix as "75%".
  control.listener->SliderField->SetValue(0.75f);
  EXPECT_EQ(label->text, "75%");
  control.listener->Prefix = "x";
  control.listener->Suffix = "";
  control.listener->SliderField->SetValue(123.456f);
  // 123.456 * 100 = 12345.6. The label drops the fraction, as rounding would give 12,346, and
  // groups the thousands with a comma.
  EXPECT_EQ(label->text, "x12,345");
  // The value is stored unscaled.
  EXPECT_FLOAT_EQ(Preferences::GetFloat("CONTROLER_LEFTHORIZONTAL_SENSITIVITY"), 123.456f);
}

TEST_F(SettingsWidgetsTest, AFieldStoresByItsTypeAndRefusesTextThatIsNoNumber) {
  CreateProfile();
  PrefsField& field = *Slider(Setting::CAMERA_STYLE, FieldType::Int).field;
  field.SetData("3");
  EXPECT_EQ(Preferences::GetInt("CAMERA_STYLE"), 3);
  field.SetData("three");
  // Text that is no number is turned away before the store is touched, so the earlier 3 is still
  // there.
  EXPECT_EQ(Preferences::GetInt("CAMERA_STYLE"), 3);
  // The type is looked up at each SetData, so changing it on a live field takes effect with the
  // next value, and the same text is now accepted.
  field._fieldType = FieldType::String;
  field.SetData("three");
  EXPECT_EQ(Preferences::GetString("CAMERA_STYLE"), "three");
  // One warning in all: the refused integer gives it, and the later text write adds none.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"The setting CAMERA_STYLE is not stored: \"three\" is not a number"});
}

TEST_F(SettingsWidgetsTest, WithoutAProfileAFieldShowsNothing) {
  const Control control = CheckBox(Setting::AUDIO_TOGGLE_ACTION, true);
  // The box is checked in the scene, yet the field gives up before taking over even that state.
  EXPECT_EQ(control.field->_dataValue, "");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Could not find PlayerInfo! - Exiting..."});
}

TEST_F(SettingsWidgetsTest, SoundTogglesSetTheOnFlagAndTheMixer) {
  PlayerInfo& profile = CreateProfile();
  engine::SceneObject& object = engine::CreateObject("MusicToggle");
  auto& box = object.AddComponent<engine::Toggle>();
  // Both sound components share the one box on their object, so each call below applies the same
  // state to a different channel.
  auto& music = object.AddComponent<Music_Play>();
  auto& sound = object.AddComponent<Toggle_Sound_Play>();
  box.SetIsOnWithoutNotify(false);
  // The box was set silently and nothing is bound to it, so the handlers run only when called
  // here. That keeps the effect of each one separate.
  music.OnToggleChange();
  EXPECT_FALSE(profile.enableMusic);
  EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_MUSIC"), PlayerInfo::kMutedDecibels);
  // The music toggle must leave the action sound alone, though both read the same box.
  EXPECT_TRUE(profile.enableActionSound);
  sound.OnToggleChange();
  EXPECT_FALSE(profile.enableActionSound);
  box.SetIsOnWithoutNotify(true);
  music.OnToggleChange();
  EXPECT_TRUE(profile.enableMusic);
  // Turning the music on again restores the level kept in the profile, not a fixed one.
  EXPECT_FLOAT_EQ(Decibels("AUDIO_VOLUME_MUSIC"), profile.musicVolume);
}

TEST_F(SettingsWidgetsTest, TheViewDistanceFollowsItsSliderOnlyWhileALoginManagerExists) {
  PlayerInfo& profile = CreateProfile();
  engine::SceneObject& object = engine::CreateObject("ViewDistance");
  auto& slider = object.AddComponent<engine::Slider>();
  slider.SetMaxValue(1000.0f);
  slider.SetValue(300.0f);
  object.AddComponent<View_Distance>().OnSliderChange();
  // The slider stands at 300, but without a login manager the profile keeps its initial 500.
  EXPECT_FLOAT_EQ(profile.viewDistance, 500.0f);
  AddLoginManager();
  // A second component on the same object reads the same slider, so the login manager is the only
  // thing that has changed.
  object.AddComponent<View_Distance>().OnSliderChange();
  EXPECT_FLOAT_EQ(profile.viewDistance, 300.0f);
}

TEST_F(SettingsWidgetsTest, TheHintBoxStoresItsStateUnderItsDialogsKey) {
  engine::SceneObject& dialogObject = engine::CreateObject("_DialogMessageCanvas");
  auto& dialog = dialogObject.AddComponent<MessageDialog>();
  // The toggle is never handed its dialog. It has to find it through the parent object, so the
  // place in the hierarchy matters.
  engine::SceneObject& hint = engine::CreateObject("HintToggle", dialogObject.transform());
  auto& box = hint.AddComponent<engine::Toggle>();
  auto& toggle = hint.AddComponent<SolvaneGames::HintToggle>();
  SolvaneGames::Events::BindIgnoringValue(box.onValueChanged, toggle, &SolvaneGames::HintToggle::OnToggleChange);

  // The dialog has no hint key yet, so this change must not create an entry.
  box.SetIsOn(false);
  EXPECT_FALSE(Preferences::HasKey(""));
  dialog.DialogSetHintKey("hint_sawSlots");
  // Switching the object off and on lets the toggle meet the key set just above. The unchecked
  // state from before is then stored under that key without another change of the box.
  hint.SetActive(false);
  hint.SetActive(true);
  EXPECT_EQ(Preferences::GetString("hint_sawSlots"), "False");
  box.SetIsOn(true);
  EXPECT_EQ(Preferences::GetString("hint_sawSlots"), "True");
}

TEST_F(SettingsWidgetsTest, TheMusicMixerStartsFromTheStoredMusicVolume) {
  // The volume and the enabled flag are both stored as text. An enabled flag that is absent or
  // unreadable counts as on, so "maybe" gives the same -10 dB as no entry, while "False" gives
  // -80.
  const struct {
    const char* volume;  // none: absent
    const char* enabled;
    float decibels;
  } cases[] = {{"50", nullptr, -10.0f},
               {"50", "False", -80.0f},
               {"50", "maybe", -10.0f},
               {nullptr, "True", 7.0f},
               {"loud", "True", 7.0f}};
  for (const auto& c : cases) {
    Preferences::DeleteAll();
    if (c.volume) Preferences::SetString("musicVolume", c.volume);
    if (c.enabled) Preferences::SetString("EnableMusic", c.enabled);
    auto music = engine::AudioMixer::Create("Music");
    // 7 dB is a marker: it remains only when no readable volume is stored, as in the last two
    // cases.
    music->ExposeParameter("musicVolume", 7.0f);
    engine::SceneObject& object = engine::CreateObject("Music");
    // The mixer is assigned after the component is added but before the first step, and it is
    // during that step that the component applies the volume.
    object.AddComponent<Music_Volume_AudioManger>().Mixer = music;
    runtime.Step();
    // No case expects 0, so a parameter that could not be read would fail the comparison.
    float decibels = 0.0f;
    music->GetFloat("musicVolume", decibels);
    EXPECT_FLOAT_EQ(decibels, c.decibels) << (c.volume ? c.volume : "absent") << " " << (c.enabled ? c.enabled : "");
  }
}

}  // namespace
}  // namespace game_test
