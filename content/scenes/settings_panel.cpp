/*
 * Builds the settings widgets in layers. The local CheckBox and Slider wrap the ui:: builders and
 * add a PrefsField, which names the setting and its type, and a FieldValueChangeListener bound to
 * the widget's change event. SoundCheckBox and VolumeSlider bind a further component to the same
 * event, so one change reaches both. The last three widgets skip these layers.
 */
#include "content/scenes/settings_panel.h"

#include "content/scenes/ui_kit.h"
#include "game/profile/player_settings.h"
#include "game/settings/field_value_change_listener.h"
#include "game/settings/idle_settings_handlers.h"
#include "game/settings/prefs_field.h"
#include "game/settings/sound_toggles.h"
#include "game/settings/view_distance.h"
#include "game/settings/volume_slider.h"

namespace content {
namespace {

using SolvaneGames::AudioSlider;
using SolvaneGames::FieldValueChangeListener;
using SolvaneGames::PrefsField;
using Setting = SolvaneGames::PlayerSettings::SettingType;
using FieldType = SolvaneGames::PlayerSettings::FieldType;

// The preference field and label listener a settings control carries.
FieldValueChangeListener& StoredAs(engine::SceneObject& control, Setting setting, FieldType type) {
  // Only the listener is returned, because the caller still has to give it the widget and bind its
  // handler; the field needs just the setting and the type.
  auto& listener = control.AddComponent<FieldValueChangeListener>();
  auto& field = control.AddComponent<PrefsField>();
  field._settingType = setting;
  field._fieldType = type;
  return listener;
}

engine::Toggle& CheckBox(engine::SceneObject& panel, const char* name, Setting setting, bool sceneState) {
  engine::Toggle& box = ui::CheckBox(panel, name, sceneState);
  // Check boxes are kept as String and sliders as Float, so the type follows from the helper and
  // callers choose only the setting.
  FieldValueChangeListener& listener = StoredAs(box.sceneObject(), setting, FieldType::String);
  listener.CheckboxField = box;
  ui::OnChange(box.onValueChanged, listener, &FieldValueChangeListener::UpdateValueLabel);
  return box;
}

// The slider runs from 0 to `max`; `multiplier` and `suffix` go to the listener and leave the
// slider's own value unscaled. A sensitivity with max 2 and multiplier 100 thus spans 0% to 200%.
engine::Slider& Slider(engine::SceneObject& panel, const char* name, Setting setting, float max, float multiplier,
                       const char* suffix) {
  engine::Slider& slider = ui::Slider(panel, name, 0.0f, max);
  FieldValueChangeListener& listener = StoredAs(slider.sceneObject(), setting, FieldType::Float);
  listener.SliderField = slider;
  // The label is looked up among the slider's children, so ui::Slider must have made it by now.
  listener.ValueLabel = slider.GetComponentInChildren<engine::RichTextLabel>(true);
  listener.valueMultiplier = multiplier;
  listener.Suffix = suffix;
  ui::OnChange(slider.onValueChanged, listener, &FieldValueChangeListener::UpdateValueLabel);
  return slider;
}

template <class Toggler>
void SoundCheckBox(engine::SceneObject& panel, const char* name, Setting setting) {
  engine::Toggle& box = CheckBox(panel, name, setting, true);
  auto& toggler = box.sceneObject().AddComponent<Toggler>();
  ui::OnChange(box.onValueChanged, toggler, &Toggler::OnToggleChange);
}

// `apply` picks the AudioSlider member to call, which lets four sliders share one component type.
// It has to be paired with the right `setting` by hand, since the compiler accepts any
// combination.
void VolumeSlider(engine::SceneObject& panel, const char* name, Setting setting, void (AudioSlider::*apply)()) {
  engine::Slider& slider = Slider(panel, name, setting, 1.0f, 100.0f, "%");
  auto& volume = slider.sceneObject().AddComponent<AudioSlider>();
  ui::OnChange(slider.onValueChanged, volume, apply);
}

}  // namespace

void BuildSettingsPanel(engine::SceneObject& panel) {
  SoundCheckBox<Music_Play>(panel, "Music", Setting::AUDIO_TOGGLE_MUSIC);
  SoundCheckBox<Sound_Play>(panel, "ActionSounds", Setting::AUDIO_TOGGLE_ACTION);
  // This box has no toggler: the only handler bound here is its listener's.
  CheckBox(panel, "CasinoSounds", Setting::AUDIO_TOGGLE_SLOTS, true);
  VolumeSlider(panel, "MasterVolume", Setting::AUDIO_VOLUME_MASTER, &AudioSlider::SetMasterVolume);
  VolumeSlider(panel, "MusicVolume", Setting::AUDIO_VOLUME_MUSIC, &AudioSlider::SetMusicVolume);
  VolumeSlider(panel, "ActionVolume", Setting::AUDIO_VOLUME_ACTION, &AudioSlider::SetActionVolume);
  VolumeSlider(panel, "CasinoVolume", Setting::AUDIO_VOLUME_CASINO, &AudioSlider::SetCasinoVolume);
  // Stored by its field alone: no volume slider sets the ambient channel.
  Slider(panel, "AmbientVolume", Setting::AUDIO_VOLUME_AMBIENT, 1.0f, 100.0f, "%");
  Slider(panel, "LeftHorizontal", Setting::CONTROLER_LEFTHORIZONTAL_SENSITIVITY, 2.0f, 100.0f, "%");
  Slider(panel, "LeftVertical", Setting::CONTROLER_LEFTVERTICAL_SENSITIVITY, 2.0f, 100.0f, "%");
  CheckBox(panel, "InvertLeftVertical", Setting::CONTROLER_LEFTVERTICAL_INVERT, false);
  Slider(panel, "RightHorizontal", Setting::CONTROLER_RIGHTHORIZONTAL_SENSITIVITY, 2.0f, 100.0f, "%");
  Slider(panel, "RightVertical", Setting::CONTROLER_RIGHTVERTICAL_SENSITIVITY, 2.0f, 100.0f, "%");
  CheckBox(panel, "InvertRightVertical", Setting::CONTROLER_RIGHTVERTICAL_INVERT, false);
  engine::Slider& distance = Slider(panel, "ViewDistance", Setting::CAMERA_VIEW_DISTANCE, 1000.0f, 1.0f, "m");
  auto& viewDistance = distance.sceneObject().AddComponent<View_Distance>();
  ui::OnChange(distance.onValueChanged, viewDistance, &View_Distance::OnSliderChange);

  // These three call the ui:: builders, not the local helpers of similar name, so they get no
  // PrefsField or listener here.
  engine::Toggle& lookSpring = ui::CheckBox(panel, "UseLookSpring", false);
  auto& spring = lookSpring.sceneObject().AddComponent<ActionPlay_UseLookSpring>();
  ui::OnChange(lookSpring.onValueChanged, spring, &ActionPlay_UseLookSpring::OnToggleChange);
  engine::Slider& aim = ui::Slider(panel, "AimTurnSpeed", 0.0f, 1.0f);
  ui::OnChange(aim.onValueChanged, aim.sceneObject().AddComponent<TurnSpeed_Aim>(), &TurnSpeed_Aim::OnSliderChange);
  engine::Slider& turn = ui::Slider(panel, "TurnSpeed", 0.0f, 1.0f);
  ui::OnChange(turn.onValueChanged, turn.sceneObject().AddComponent<TurnSpeed_Normal>(),
               &TurnSpeed_Normal::OnSliderChange);
}

}  // namespace content
