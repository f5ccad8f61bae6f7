/*
 * Makes the templates the action arena creates its objects from. CreateActionTemplates builds the
 * game-over summary itself, then passes one struct by reference through the combat, loot and
 * fighter builders, which add their own entries. The summary's builder is handed to CreateTemplate
 * as a callback, and it wires the screen's sounds, readouts and way back to the menu.
 */
#include "content/templates/action_templates.h"

#include <memory>
#include <string>

#include "action/game_over_screen.h"
#include "content/build_list.h"
#include "content/scenes/sound_channels.h"
#include "content/scenes/ui_kit.h"
#include "content/templates/combat_templates.h"
#include "content/templates/fighter_templates.h"
#include "content/templates/loot_templates.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/ui/canvas_group_transition.h"
#include "game/menus/main_menu_button.h"

namespace content {
namespace {

using ui::Child;
using ui::Label;

// The name serves both the child object and its clip. The source goes to the Action group and does
// not play on awake, so a caller that wants it to start by itself or to loop must set that
// afterwards.
engine::Ref<engine::AudioSource> Sound(engine::SceneObject& parent, const std::string& name, float seconds) {
  auto& source = RouteTo(Child(parent, name).AddComponent<engine::AudioSource>(), SoundChannel::Action);
  source.playOnAwake = false;
  source.clip = std::make_shared<engine::AudioClip>(name, seconds);
  return source;
}

// A field's readout, its shown multiplier and its bonus, one row of the summary.
void BonusRow(engine::SceneObject& root, const std::string& name, engine::Ref<engine::RichTextLabel>& field,
              engine::Ref<engine::RichTextLabel>& multiplier, engine::Ref<engine::RichTextLabel>& credits) {
  // The three Ref parameters are outputs: the assignments fill the screen's own fields. Value and
  // Credits start at "0", the multiplier with no text.
  engine::SceneObject& row = Child(root, name);
  field = Label(row, "Value", "0");
  multiplier = Label(row, "Multiplier");
  credits = Label(row, "Credits", "0");
}

void BuildGameOverScreen(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasGroup>();
  auto& fade = root.AddComponent<CanvasGroupTransition>();
  // The curve falls from 1 at time 0 to 0 at time 1, so running it fades the summary out, not in.
  fade.alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  // Disabled from the start, so the summary is not faded as soon as it appears. The screen keeps a
  // reference to the transition.
  fade.SetEnabled(false);
  auto& screen = root.AddComponent<SolvaneGames::GameOverScreen>();
  screen.canvasGroupTransition = fade;
  screen.gameoverVoice = Sound(root, "GameOverVoice", 1.5f);
  // Sound switches this off, so it is turned back on here. The voice is the only one of the four
  // sounds that starts with the screen.
  screen.gameoverVoice->playOnAwake = true;
  screen.tickerAudio = Sound(root, "Ticker", 0.1f);
  // The clip lasts only 0.1 seconds, so it has to repeat to cover a longer count. The credits
  // sound loops too, with a 0.5 second clip.
  screen.tickerAudio->loop = true;
  screen.creditsAudio = Sound(root, "CreditsFlush", 0.5f);
  screen.creditsAudio->loop = true;
  screen.gameoverStinger = Sound(root, "Stinger", 2.0f);
  screen.shotsFiredField = Label(root, "ShotsFired", "0");
  screen.killsField = Label(root, "Kills", "0");
  BonusRow(root, "Accuracy", screen.accuracyField, screen.accuracyMultiplierValue, screen.accuracyCreditsValue);
  BonusRow(root, "ActionEarnings", screen.actionEarningsField, screen.actionEarningsMultiplierValue,
           screen.actionEarningsCreditsValue);
  BonusRow(root, "SlotEarnings", screen.slotEarningsField, screen.slotEarningsMultiplierValue,
           screen.slotEarningsCreditsValue);
  // Once the round is over the summary takes the player back to the menu.
  auto& back = Child(root, "MainMenu").AddComponent<SolvaneGames::MainMenuButton>();
  back._mainMenuSceneIndex = kMainMenuScene;
  // The finished event calls the button's handler directly. This object has no Button component or
  // label, so it works as an action and not as something to click.
  screen.gameOverScreenFinished.Bind(back, &SolvaneGames::MainMenuButton::OnButtonDown);
}

}  // namespace

ActionTemplates CreateActionTemplates() {
  ActionTemplates templates;
  // Gives layer 14 its name before any template is built.
  engine::LayerMask::SetLayerName(kPropLayer, "Props");
  templates.gameOverScreen = engine::CreateTemplate("GameOverScreen", &BuildGameOverScreen);
  // The combat step sets the reticle, both shots, the explosion and the buff meter. The struct is
  // shared, so a later step can read what an earlier one stored; keep that in mind before
  // reordering these calls.
  CreateCombatTemplates(templates);
  CreateLootTemplates(templates);
  CreateFighterTemplates(templates);
  return templates;
}

}  // namespace content
