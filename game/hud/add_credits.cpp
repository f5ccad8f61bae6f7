/*
 * Looks up the label and the player manager once on waking, raises an event on a press rather than
 * changing the balance itself, and polls the balance each frame to choose between two hint texts.
 */
#include "game/hud/add_credits.h"

#include <string>

#include "engine/core/find.h"
#include "foundation/events/game_events.h"
#include "game/ui_helpers.h"

using SolvaneGames::Managers::PlayerManager;

void AddCredits::Awake() {
  // Children come up after their parent, so inactive ones count too.
  buttonText = GetComponentInChildren<engine::RichTextLabel>(true);
  playerManager = engine::FindObjectOfType<PlayerManager>();
  SetLabel(buttonText, "Add $" + std::to_string(static_cast<int>(denomination)));
}

void AddCredits::InsertCredits() {
  SolvaneGames::Events::GameEvents::Player::playerCreditsIncrease.Raise(static_cast<int>(denomination));
}

void AddCredits::Update() {
  if (!playerManager) return;
  // A negative balance counts as empty too.
  const bool empty = playerManager->credits() <= 0;
  SetShown(addMoneyText, empty);
  SetShown(selectGameText, !empty);
}
