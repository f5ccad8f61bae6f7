/*
 * Hooks the button's click in Awake and lets a random draw decide whether that click raises the
 * canvas event.
 */
#include "game/menus/show_other_games_screen.h"

#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "foundation/events/game_events.h"

namespace SolvaneGames {

void ShowOtherGamesScreen::Awake() {
  if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(*this, &ShowOtherGamesScreen::TriggerDisplay);
  }
}

void ShowOtherGamesScreen::TriggerDisplay() {
  // At the default 0.2, a draw of 0.15 raises the event and one of 0.5 does not.
  if (engine::Random::Value() < displayChance) Events::GameEvents::UI::spawnOtherGamesCanvas.Raise();
}

}  // namespace SolvaneGames
