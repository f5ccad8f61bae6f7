/*
 * Polls the game state each frame to show either the start or the continue button, and answers the
 * messages registered by name. Update and StartGameButtonClick share NewGameMayStart, so a click
 * tests the state again instead of relying on what the button showed. The leaderboard is not built
 * here: ShowLeaderboard sets the user manager's targets first and then asks it for the scores.
 */
#include "game/menus/main_menu.h"

#include "backend/drennic_manager.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "foundation/ui/canvas_group_transition.h"
#include "game/managers/game_manager.h"
#include "game/managers/user_manager.h"

void MainMenu::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("StartGameButtonClick", &MainMenu::StartGameButtonClick);
  table.RegisterMessage("HideMainMenu", &MainMenu::HideMainMenu);
  table.RegisterMessage("ShowMainMenu", &MainMenu::ShowMainMenu);
  table.RegisterMessage("ShowLeaderboard", &MainMenu::ShowLeaderboard);
}

void MainMenu::Awake() {
  userManager = engine::FindObjectOfType<UserManager>();
  gameManager = engine::FindObjectOfType<SolvaneGames::Managers::GameManager>();
}

bool MainMenu::NewGameMayStart() const { return !gameManager || gameManager->currentGameState() == GameState::PREGAME; }

void MainMenu::Update() {
  if (!Drennic::DrennicManager::instance()) return;
  const bool mayStart = NewGameMayStart();
  if (startButton) startButton->sceneObject().SetActive(mayStart);
  // Read back from the button instead of reusing mayStart: with no start button assigned, the
  // continue button is shown even in PREGAME.
  const bool startShown = startButton && startButton->sceneObject().activeSelf();
  if (continueButton) continueButton->sceneObject().SetActive(!startShown);
}

void MainMenu::StartGameButtonClick() {
  if (NewGameMayStart()) engine::Instantiate(bettingPanelPrefab, transform());
}

void MainMenu::HideMainMenu() {
  if (!MainMenuCanvas) return;
  if (const engine::Ref<CanvasGroupTransition> fade = MainMenuCanvas->GetComponent<CanvasGroupTransition>()) {
    fade->SetEnabled(true);
  }
}

void MainMenu::ShowMainMenu() {
  if (MainMenuCanvas) MainMenuCanvas->sceneObject().SetActive(true);
}

void MainMenu::ShowLeaderboard(std::int32_t delay) {
  // The user manager is looked up only in Awake; if none was found then, the request is dropped.
  if (!userManager) return;
  userManager->loadingText = leaderboardLoadingQue;
  userManager->LeaderboardEntryStamp = leaderboardEntryTemplate;
  userManager->SetLeaderboardEntryContainer(leaderboardEntryContainer);
  userManager->GetLeaderboardsScores(static_cast<float>(delay));
}
