/*
 * Opens the leaderboard once a main menu exists, then reports Done when a row shows or the wait
 * runs out. A missing board therefore delays the road but does not fail it.
 */
#include "apps/game/menu_pilot.h"

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "game/menus/main_menu.h"

namespace {

// How long the menu waits for the board's rows before it goes on without them.
constexpr float kRowWaitSeconds = 3.0F;

// Children that are present but inactive do not count as rows.
bool RowsShown(const MainMenu& menu) {
  if (!menu.leaderboardEntryContainer) return false;
  const engine::Transform& rows = menu.leaderboardEntryContainer->transform();
  for (int i = 0; i < rows.childCount(); ++i) {
    if (rows.GetChild(i).sceneObject().activeSelf()) return true;
  }
  return false;
}

}  // namespace

MenuPilot::Outcome MenuPilot::Act() {
  if (step_ == Step::Done) return Outcome::Done;
  const engine::Ref<MainMenu> menu = engine::FindObjectOfType<MainMenu>();
  if (!menu) return Outcome::Playing;
  switch (step_) {
    case Step::OpenLeaderboard:
      menu->ShowLeaderboard(0);
      rowsAskedAt_ = engine::Time::unscaledTime();
      step_ = Step::WaitForRows;
      break;
    case Step::WaitForRows:
      // Unscaled time keeps the wait independent of the game's time scale. Asked at 10.0, it gives
      // up on the first frame past 13.0.
      if (RowsShown(*menu) || engine::Time::unscaledTime() - rowsAskedAt_ > kRowWaitSeconds) step_ = Step::Done;
      break;
    case Step::Done:
      break;
  }
  return step_ == Step::Done ? Outcome::Done : Outcome::Playing;
}
