#include "apps/game/menu_pilot.h"

#include "content/build_list.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/managers/player_manager.h"
#include "game/menus/betting_dialog.h"
#include "game/menus/betting_play_button.h"
#include "game/menus/main_menu.h"

namespace {

// How long the menu waits for the board's rows before it goes on without them.
constexpr float kRowWaitSeconds = 3.0F;

bool RowsShown(const MainMenu& menu) {
  if (!menu.leaderboardEntryContainer) return false;
  const engine::Transform& rows = menu.leaderboardEntryContainer->transform();
  for (int i = 0; i < rows.childCount(); ++i) {
    if (rows.GetChild(i).sceneObject().activeSelf()) return true;
  }
  return false;
}

bool Shown(const engine::Ref<engine::Button>& button) {
  return button && button->sceneObject().activeInHierarchy() && button->IsInteractable();
}

}  // namespace

MenuPilot::Outcome MenuPilot::Act() {
  if (engine::SceneManager::GetActiveScene().buildIndex() == content::kGameScene) return Outcome::ReachedGame;
  const engine::Ref<MainMenu> menu = engine::FindObjectOfType<MainMenu>();
  if (!menu) return Outcome::Playing;
  switch (step_) {
    case Step::OpenLeaderboard:
      menu->ShowLeaderboard(0);
      rowsAskedAt_ = engine::Time::unscaledTime();
      step_ = Step::WaitForRows;
      break;
    case Step::WaitForRows:
      if (RowsShown(*menu) || engine::Time::unscaledTime() - rowsAskedAt_ > kRowWaitSeconds) step_ = Step::StartGame;
      break;
    case Step::StartGame:
      if (!Shown(menu->startButton)) break;
      menu->startButton->onClick.Invoke();
      step_ = Step::PlayBet;
      framesWaited_ = 0;
      break;
    case Step::PlayBet: {
      const engine::Ref<BettingPlayButton> play = engine::FindObjectOfType<BettingPlayButton>();
      if (!play) break;
      if (Shown(play->button)) {
        play->button->onClick.Invoke();
        step_ = Step::WaitForGame;
      } else if (++framesWaited_ > 1) {
        // No stored bet: a player picks one.
        const auto bets = SolvaneGames::Managers::PlayerManager::BetToggles(play->betToggleGroup);
        if (!bets.empty()) bets.front()->SetIsOn(true);
      }
      break;
    }
    case Step::WaitForGame:
      break;
  }
  return Outcome::Playing;
}
