/*
 * Builds the menu's shell: the quit, privacy, how-to-play and ad buttons, a panel of game
 * preferences, the rolling credits and a build label. The ad and privacy canvases are made as
 * templates instead, and UseShellTemplates hands them to the UI manager. Many objects follow one
 * order: switch off, add components, fill in their fields, switch on, so that the components wake
 * with everything they need already in place.
 */
#include "content/scenes/shell_menu.h"

#include <memory>
#include <string>

#include "content/scenes/sound_channels.h"
#include "content/scenes/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "foundation/settings/game_setting_control.h"
#include "foundation/settings/player_prefs_toggle.h"
#include "foundation/ui/menu_button.h"
#include "foundation/ui/slider_value_display.h"
#include "game/managers/ui_manager.h"
#include "game/shell/credit_scroll.h"
#include "game/shell/overlay_buttons.h"
#include "game/shell/quit_game_button.h"
#include "game/shell/shell_buttons.h"
#include "game/shell/shell_displays.h"

namespace content {
namespace {

using ui::Child;

// A button with its label, coloured by the button's state.
engine::Button& LabelledButton(engine::SceneObject& parent, std::string name, std::string label) {
  // The object stays off until both the button and its label exist, so MenuButtonRichText can find
  // them when it wakes. It is active again on return, so a component a caller adds later may wake
  // before its fields are set.
  engine::SceneObject& object = Child(parent, std::move(name));
  object.SetActive(false);
  auto& button = object.AddComponent<engine::Button>();
  ui::Label(object, "Label", std::move(label));
  object.AddComponent<MenuButtonRichText>();
  object.SetActive(true);
  return button;
}

// Adds a source on the UI channel that stays silent on waking; callers pass it on as a button
// component's buttonAudio. Each call adds another source, so call it once per object.
engine::AudioSource& ButtonSound(engine::SceneObject& object) {
  auto& sound = RouteTo(object.AddComponent<engine::AudioSource>(), SoundChannel::UI);
  sound.playOnAwake = false;
  return sound;
}

// The canvas uses the same AdCanvasButton component as the menu's ad button, but binds the back
// handler. Its sorting order of 20 keeps it below the credits canvas at 30.
void BuildAdCanvas(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>().sortingOrder = 20;
  engine::Button& back = LabelledButton(root, "BackButton", "Back");
  auto& ad = back.sceneObject().AddComponent<AdCanvasButton>();
  ad.buttonAudio = ButtonSound(back.sceneObject());
  back.onClick.Bind(ad, &AdCanvasButton::OnBackButtonDown);
}

void BuildPrivacyCanvas(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>().sortingOrder = 20;
  ui::Label(root, "Policy", "Privacy policy");
  engine::Button& back = LabelledButton(root, "BackButton", "Back");
  auto& privacy = back.sceneObject().AddComponent<PrivacyPolicyButton>();
  privacy.buttonAudio = ButtonSound(back.sceneObject());
  back.onClick.Bind(privacy, &PrivacyPolicyButton::OnBackButtonClicked);
}

// The wobble the button's animator plays when a menu sets "Wobble"; the button itself only ever clears it.
std::shared_ptr<engine::AnimatorController> WobbleController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Wobble", engine::AnimatorControllerParameterType::Bool}};
  engine::AnimatorState still;
  still.name = "Still";
  controller->layers.push_back(engine::AnimatorControllerLayer{"Base Layer", 1.0f, {still}, "", {}});
  return controller;
}

void BuildShellButtons(engine::SceneObject& menu) {
  LabelledButton(menu, "QuitButton", "Quit").sceneObject().AddComponent<QuitGameButton>();

  engine::Button& privacyButton = LabelledButton(menu, "PrivacyButton", "Privacy");
  auto& privacy = privacyButton.sceneObject().AddComponent<PrivacyPolicyButton>();
  privacy.buttonAudio = ButtonSound(privacyButton.sceneObject());
  privacyButton.onClick.Bind(privacy, &PrivacyPolicyButton::OnButtonClicked);

  engine::Button& howToPlay = LabelledButton(menu, "HowToPlayButton", "How to play");
  // LabelledButton returned the object active, so it is switched off again here:
  // HowToPlayButtonAnimator must not wake before the Animator has its controller.
  howToPlay.sceneObject().SetActive(false);
  howToPlay.sceneObject().AddComponent<engine::Animator>().SetController(WobbleController());
  howToPlay.sceneObject().AddComponent<HowToPlayButtonAnimator>();
  howToPlay.sceneObject().SetActive(true);

  engine::Button& adButton = LabelledButton(menu, "AdButton", "Free credits");
  auto& ad = adButton.sceneObject().AddComponent<AdCanvasButton>();
  adButton.onClick.Bind(ad, &AdCanvasButton::OnButtonDown);
}

// A control bound to `key`, on an object left inactive until the caller has set it up.
template <class Control>
Control& Bound(engine::SceneObject& panel, std::string name, const char* key, const char* defaultValue) {
  // The caller must activate the object itself, or the control never appears. `defaultValue` is
  // text whatever the control holds, be it a number such as "0.75" or words such as "Good luck!".
  engine::SceneObject& object = Child(panel, std::move(name), false);
  auto& control = object.AddComponent<Control>();
  auto& binding = object.AddComponent<GameSettingControl>();
  binding.selectable = control;
  binding.prefsKeyName = key;
  binding.defaultValue = defaultValue;
  return control;
}

// Game preferences the device settings do not hold; each is restored when the panel opens.
void BuildGameSettings(engine::SceneObject& menu) {
  // The panel starts inactive, so activating a control below sets only its own flag; it does not
  // wake until the panel is opened.
  engine::SceneObject& panel = Child(menu, "GameSettings", false);
  auto& quality = Bound<engine::Dropdown>(panel, "Quality", "GAME_QUALITY", "1");
  // The options go in before activation, so that a restored choice has entries to select from.
  quality.AddOptions({"Low", "Medium", "High"});
  quality.sceneObject().SetActive(true);
  // The field beside the slider shows its percentage and takes a typed one.
  engine::Slider& speed = Bound<engine::Slider>(panel, "TextSpeed", "GAME_TEXT_SPEED", "0.75");
  speed.sceneObject().AddComponent<engine::RichTextInputField>().textComponent =
      ui::Label(speed.sceneObject(), "Value");
  speed.sceneObject().AddComponent<SliderValueDisplay>();
  speed.sceneObject().SetActive(true);
  Bound<engine::Scrollbar>(panel, "HelpScroll", "GAME_HELP_SCROLL", "0").sceneObject().SetActive(true);
  Bound<engine::InputField>(panel, "Greeting", "GAME_GREETING", "Good luck!").sceneObject().SetActive(true);
  engine::Toggle& hints = ui::CheckBox(panel, "ShowHints", true);
  // This box comes from ui::CheckBox, not Bound, so it is switched off by hand until
  // PlayerPrefsToggle has its toggle and key.
  hints.sceneObject().SetActive(false);
  auto& stored = hints.sceneObject().AddComponent<PlayerPrefsToggle>();
  stored.toggleField = hints;
  stored.prefsKeyName = "GAME_SHOW_HINTS";
  hints.sceneObject().SetActive(true);
  LabelledButton(menu, "GameSettingsButton", "Game settings")
      .onClick.Bind([panel = engine::Ref<engine::SceneObject>(panel)] {
        // Each click flips the panel's own flag, so the first one opens it. The captured Ref is
        // tested first, and a click does nothing once the panel is gone.
        if (panel) panel->SetActive(!panel->activeSelf());
      });
}

void BuildCredits(engine::SceneObject& menu) {
  // Inactive from the start, so CreditScroll and the resizer wake only when the credits are first
  // shown, after the lines and fields below are set.
  engine::SceneObject& canvas = Child(menu, "_ProductionCreditsCanvas", false);
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>().sortingOrder = 30;
  auto& fade = Child(canvas, "FadeScreenPanel").AddComponent<engine::Image>();
  fade.SetEnabled(false);
  engine::SceneObject& panel = Child(canvas, "ScrollPanel");
  auto& rect = panel.AddComponent<engine::RectTransform>();
  // With x from 0 to 1 and both y anchors at 1, the panel spans the canvas's width and hangs from
  // its top edge.
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  for (const char* line : {"Solvane Games", "Design", "Engineering", "Music", "Thanks for playing"}) {
    ui::Label(panel, line, line);
  }
  panel.AddComponent<CreditScrollResizer>();
  auto& roll = canvas.AddComponent<CreditScroll>();
  roll.FadeScreenImage = fade;
  roll.ProductionCreditsCanvas = canvas;
  roll.ScrollPanel = panel;
  roll.ScrollSpeed = 400.0f;
  LabelledButton(canvas, "ExitCreditsButton", "Close").onClick.Bind([roll = engine::Ref<CreditScroll>(roll)] {
    if (roll) roll->ExitCreditsButtonClick();
  });

  // The opening button sits on the menu, since a child of the inactive canvas could not be
  // clicked.
  engine::Button& show = LabelledButton(menu, "CreditsButton", "Credits");
  auto& shows = show.sceneObject().AddComponent<SetActive>();
  shows.obj = canvas;
  show.onClick.Bind(shows, &SetActive::ActivateObject);
}

}  // namespace

ShellTemplates CreateShellTemplates() {
  // The templates are matched by position, so the ad canvas has to stay first.
  return {engine::CreateTemplate("AdCanvas", &BuildAdCanvas),
          engine::CreateTemplate("PrivacyPolicyCanvas", &BuildPrivacyCanvas)};
}

void UseShellTemplates(SolvaneGames::Managers::UIManager& uiManager, const ShellTemplates& templates) {
  uiManager.adCanvasPrefab = templates.adCanvas;
  uiManager.privacyCanvasPrefab = templates.privacyCanvas;
}

void BuildShellControls(engine::SceneObject& menu) {
  BuildShellButtons(menu);
  BuildGameSettings(menu);
  BuildCredits(menu);
  engine::SceneObject& build = Child(menu, "BuildLabel");
  // Off until the Text and the build number are in place for DisplayBuildID to use on waking.
  build.SetActive(false);
  build.AddComponent<engine::Text>();
  build.AddComponent<DisplayBuildID>().m_buildVersionID = 100000001;
  build.SetActive(true);
}

}  // namespace content
