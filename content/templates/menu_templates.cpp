/*
 * Builds the main menu and the two templates it depends on, the betting panel and the leaderboard
 * row. CreateMenuTemplates makes those two first; BuildMainMenu then stores them in the menu
 * component and adds the panels and buttons around it. Within each builder, components are created
 * before anything that refers to them, and the same objects are often handed to several
 * components, which must keep agreeing.
 */
#include "content/templates/menu_templates.h"

#include <string>

#include "content/build_list.h"
#include "content/scenes/activity_controls.h"
#include "content/scenes/main_menu_account.h"
#include "content/scenes/menu_credits.h"
#include "content/scenes/runner_scene.h"
#include "content/scenes/settings_panel.h"
#include "content/scenes/shell_menu.h"
#include "content/scenes/sound_channels.h"
#include "content/scenes/ui_kit.h"
#include "content/scenes/video_poker_scene.h"
#include "content/templates/rewards_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instantiate.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle_group.h"
#include "foundation/ui/canvas_group_transition.h"
#include "game/events/scene_event_raiser.h"
#include "game/leaderboard/leaderboard_fields.h"
#include "game/menus/bet_watcher.h"
#include "game/menus/betting_dialog.h"
#include "game/menus/betting_play_button.h"
#include "game/menus/leaderboard_entry.h"
#include "game/menus/main_menu.h"
#include "game/menus/main_menu_continue_button.h"

namespace content {
namespace {

using ui::Child;
using ui::Label;

constexpr int kBetToggles = 5;
constexpr int kMostPayLines = 20;
// The leaderboard panel holds seven rows.
constexpr float kLeaderboardWidth = 600.0f;
// Seven rows in 700 units leave 100 units for each.
constexpr float kLeaderboardHeight = 700.0f;

void BuildBets(engine::SceneObject& panel, BettingDialog& dialog) {
  engine::SceneObject& bets = Child(panel, "Bets");
  auto& group = bets.AddComponent<engine::ToggleGroup>();
  // No bet is chosen until the profile's index or the player picks one.
  group.allowSwitchOff = true;
  // The boxes are named Bet0 to Bet4 and start unchecked. The group already permits an empty
  // choice when they join, so none has to be switched on.
  for (int bet = 0; bet < kBetToggles; ++bet) ui::CheckBox(bets, "Bet" + std::to_string(bet), false).SetGroup(group);
  // BuildBettingPanel reads the group back from this field to wire the play button.
  dialog.betsToggleGroup = group;

  engine::SceneObject& payLinesObject = Child(panel, "PayLines");
  auto& payLines = payLinesObject.AddComponent<engine::RichTextDropdown>();
  payLines.captionText = Label(payLinesObject, "Caption");
  // An option's index is one less than its line count: index 0 reads "1" and index 19 reads "20".
  for (int lines = 1; lines <= kMostPayLines; ++lines) payLines.options.push_back({std::to_string(lines), {}});
  dialog.paylinesDropdown = payLines;
}

// The watcher and the bet cache get the same toggle group, so both follow the same choice.
void BuildPlayButton(engine::SceneObject& panel, engine::ToggleGroup& bets) {
  engine::SceneObject& play = Child(panel, "PlayButton");
  auto& button = play.AddComponent<engine::Button>();
  // Keeps the button silent when the panel appears.
  RouteTo(play.AddComponent<engine::AudioSource>(), SoundChannel::UI).playOnAwake = false;
  play.AddComponent<BetWatcher>().betsToggleGroup = bets;
  auto& cache = play.AddComponent<BettingPlayButton>();
  cache.betToggleGroup = bets;
  // The click handler below loads the same constant; change both together.
  cache.loadSceneIndex = kGameScene;
  auto& raiser = play.AddComponent<SolvaneGames::Events::SceneEventRaiser>();
  Label(play, "Label", "Play");
  // The bet is cached first; the game scene loads at the end of the frame.
  button.onClick.Bind(cache, &BettingPlayButton::OnButtonDown);
  // The lambda holds a reference that is tested at the click, so if the raiser is gone by then
  // nothing is loaded.
  button.onClick.Bind([raiser = engine::Ref(raiser)] {
    if (raiser) raiser->LoadSceneByIndex(kGameScene);
  });
}

void BuildLeaderboardPanel(engine::SceneObject& menuObject, MainMenu& menu, const MenuTemplates& templates) {
  engine::SceneObject& panel = ui::Area(menuObject, "LeaderboardPanel", kLeaderboardWidth, kLeaderboardHeight);
  // The panel stays inactive while it is wired, so its components don't start with empty fields;
  // the last line switches it on again.
  panel.SetActive(false);
  engine::SceneObject& rows = Child(panel, "Rows");
  rows.AddComponent<engine::RectTransform>();
  engine::SceneObject& loading = Child(panel, "Loading", false);
  Label(loading, "Message", "Loading...");
  auto& fields = panel.AddComponent<LeaderboardFields>();
  fields.leaderboardEntryContainer = rows;
  fields.leaderboardEntryStamp = templates.leaderboardRow;
  fields.loadingText = loading;
  fields.firstPlaceIcon = "leaderboard_gold";
  fields.secondPlaceIcon = "leaderboard_silver";
  fields.thirdPlaceIcon = "leaderboard_bronze";
  // The menu gets the same container, row template and loading notice as LeaderboardFields, so
  // both work on one set of objects.
  menu.leaderboardEntryContainer = rows;
  menu.leaderboardEntryTemplate = templates.leaderboardRow;
  menu.leaderboardLoadingQue = loading;
  panel.SetActive(true);
}

}  // namespace

// BuildBets must come before BuildPlayButton, because it stores the toggle group that is
// dereferenced for the second call. The controls are counted last, once they exist.
void BuildBettingPanel(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>().sortingOrder = 10;
  auto& dialog = root.AddComponent<BettingDialog>();
  BuildBets(root, dialog);
  BuildPlayButton(root, *dialog.betsToggleGroup);
  CountControlsAsActivity(root);
}

void BuildLeaderboardRow(engine::SceneObject& root) {
  // The row is left inactive; unlike the leaderboard panel, nothing in this builder switches it on
  // again.
  root.SetActive(false);
  // Only the width is tied to the panel; the height is left at 0 here.
  root.AddComponent<engine::RectTransform>().sizeDelta = {kLeaderboardWidth, 0.0f};
  auto& entry = root.AddComponent<SolvaneGames::LeaderboardEntry>();
  entry.topMarker = Child(root, "TopMarker").AddComponent<engine::Image>();
  entry.rankField = Label(root, "Rank");
  entry.nameField = Label(root, "Name");
  entry.scoreField = Label(root, "Score");
}

void BuildMainMenu(engine::SceneObject& root, const MenuTemplates& templates) {
  auto& menu = root.AddComponent<MainMenu>();
  // Stored first, because the continue button's wiring below dereferences this field.
  menu.MainMenuCanvas = root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasGroup>();
  // Hiding the menu fades it out; enabling the fade runs it.
  auto& fade = root.AddComponent<CanvasGroupTransition>();
  // Alpha runs from 1 at time 0 to 0 at time 1, so it is 0.5 halfway.
  fade.alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  // Off from the start, otherwise the menu would fade as soon as it appeared.
  fade.SetEnabled(false);
  menu.bettingPanelPrefab = templates.bettingPanel;
  menu.startButton = ui::Button(root, "StartButton", menu, &MainMenu::StartGameButtonClick);
  // Created inactive, so the menu first shows without it.
  engine::SceneObject& continueObject = Child(root, "ContinueButton", false);
  auto& continueButton = continueObject.AddComponent<engine::Button>();
  auto& closer = continueObject.AddComponent<MainMenuContinueButton>();
  closer.buttonActiveSound = RouteTo(continueObject.AddComponent<engine::AudioSource>(), SoundChannel::UI);
  closer.buttonActiveSound->playOnAwake = false;
  // Both fields refer to the one canvas on the menu's root, so closing through either acts on the
  // whole menu.
  closer.mainMenuCanvasCanvas = *menu.MainMenuCanvas;
  closer.mainMenuCanvas = *menu.MainMenuCanvas;
  continueButton.onClick.Bind(closer, &MainMenuContinueButton::OnButtonClick);
  menu.continueButton = continueButton;
  BuildLeaderboardPanel(root, menu, templates);
  BuildMenuCredits(root);
  BuildRewardsDisplay(root);
  BuildSettingsPanel(Child(root, "SettingsPanel", false));
  BuildMainMenuAccount(root);
  BuildShellControls(root);
  BuildVideoPokerButton(root);
  BuildRunnerButton(root);
  CountControlsAsActivity(root);
}

// Filled by position: the betting panel, then the row. The main menu is not made here because its
// builder needs this finished value.
MenuTemplates CreateMenuTemplates() {
  return {engine::CreateTemplate("BettingPanel", &BuildBettingPanel),
          engine::CreateTemplate("LeaderboardRow", &BuildLeaderboardRow)};
}

}  // namespace content
