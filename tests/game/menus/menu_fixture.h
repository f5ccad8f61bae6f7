/*
 * Builds the scene that the menu tests act on. The constructor sets up the persistent manager
 * object and a betting panel template, and CreateMenu hands that template to the menu it makes.
 * AddBackendManager and AddGameManager add further objects for tests that want them, so neither is
 * part of the default scene. The objects that need wiring are kept inactive until it is done, and
 * that order has to survive any change here.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "backend/drennic_manager.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/ui/canvas_group_transition.h"
#include "game/managers/game_manager.h"
#include "game/managers/player_manager.h"
#include "game/menus/bet_watcher.h"
#include "game/menus/betting_dialog.h"
#include "game/menus/betting_play_button.h"
#include "game/menus/main_menu.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace game_test {

// The main-menu scene built in code: the persistent player manager with its profile, the backend
// client's manager (held back from talking to the backend) and the menu, whose start button opens
// a slot betting panel of five bet toggles and twenty pay-line options.
class MenuTest : public test_support::EngineTest {
 protected:
  static constexpr int kBetToggles = 5;
  static constexpr int kPayLineOptions = 20;

  // The profile reads the device settings: from preferences of this test alone.
  MenuTest() {
    engine::Preferences::Close();
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    // Inactive until both components exist and the manager refers to the profile, so that whatever
    // runs on activation finds the two already linked.
    managers.SetActive(false);
    playerManager = &managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    playerManager->playerInfo = *profile;
    managers.SetActive(true);
    bettingPanel = engine::CreateTemplate("BettingPanel", [](engine::SceneObject& root) { BuildBettingPanel(root); });
  }
  // Closed again at the end, matching the constructor, so preferences opened during one test are
  // not carried into the next.
  ~MenuTest() override { engine::Preferences::Close(); }

  // The dialog, the watcher and the play button are all given the same toggle group, so a bet
  // switched on in it is seen by all three.
  static void BuildBettingPanel(engine::SceneObject& root) {
    auto& dialog = root.AddComponent<BettingDialog>();
    engine::SceneObject& bets = engine::CreateObject("Bets", root.transform());
    auto& group = bets.AddComponent<engine::ToggleGroup>();
    // The group must accept having no toggle on, because the panel starts without a chosen bet.
    group.allowSwitchOff = true;
    for (int i = 0; i < kBetToggles; ++i) {
      auto& toggle = engine::CreateObject("Bet" + std::to_string(i), bets.transform()).AddComponent<engine::Toggle>();
      // Switched off before joining the group and without notifying, so building the panel looks
      // like no choice by the player.
      toggle.SetIsOnWithoutNotify(false);
      toggle.SetGroup(group);
    }
    auto& payLines = engine::CreateObject("PayLines", root.transform()).AddComponent<engine::RichTextDropdown>();
    // Option texts start at 1 while indexes start at 0: index 4 reads "5" and index 19 reads "20".
    for (int lines = 1; lines <= kPayLineOptions; ++lines) payLines.options.push_back({std::to_string(lines), {}});
    dialog.betsToggleGroup = group;
    dialog.paylinesDropdown = payLines;
    engine::SceneObject& play = engine::CreateObject("Play", root.transform());
    auto& button = play.AddComponent<engine::Button>();
    auto& watcher = play.AddComponent<BetWatcher>();
    watcher.betsToggleGroup = group;
    auto& playButton = play.AddComponent<BettingPlayButton>();
    playButton.betToggleGroup = group;
    button.onClick.Bind(playButton, &BettingPlayButton::OnButtonDown);
  }

  // The backend client's manager exists; it is disabled, so it never asks the backend anything.
  static void AddBackendManager() {
    engine::SceneObject& object = engine::CreateObject("_DrennicManager");
    object.SetActive(false);
    // Disabled while the object is still inactive; in the other order the manager would be enabled
    // for a moment.
    object.AddComponent<Drennic::DrennicManager>().SetEnabled(false);
    object.SetActive(true);
  }

  SolvaneGames::Managers::GameManager& AddGameManager(GameState state) {
    return engine::CreateObject("_GameManager").AddComponent<SolvaneGames::Managers::GameManager>(state);
  }

  MainMenu& CreateMenu() {
    engine::SceneObject& root = engine::CreateObject("MainMenu");
    // Activated last, once the canvas, both buttons and the panel template are assigned.
    root.SetActive(false);
    auto& menu = root.AddComponent<MainMenu>();
    engine::SceneObject& canvasObject = engine::CreateObject("Canvas", root.transform());
    menu.MainMenuCanvas = canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasGroup>();
    canvasObject.AddComponent<CanvasGroupTransition>().SetEnabled(false);
    menu.startButton = engine::CreateObject("StartButton", canvasObject.transform()).AddComponent<engine::Button>();
    menu.continueButton =
        engine::CreateObject("ContinueButton", canvasObject.transform()).AddComponent<engine::Button>();
    menu.bettingPanelPrefab = bettingPanel;
    root.SetActive(true);
    return menu;
  }

  // Plain pointers into the scene: the manager object owns both components, so they are valid only
  // as long as it exists.
  SolvaneGames::Managers::PlayerManager* playerManager = nullptr;
  SolvaneGames::PlayerInfo* profile = nullptr;
  engine::Ref<engine::SceneObject> bettingPanel;
};

}  // namespace game_test
