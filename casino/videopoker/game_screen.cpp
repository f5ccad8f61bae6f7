#include "casino/videopoker/game_screen.h"

#include "engine/core/find.h"
#include "game/events/game_events.h"
#include "game/managers/player_manager.h"

namespace Game::Scripts::UI::Screens {

using SolvaneGames::Events::GameEvents;

void GameScreen::Start() { playerManager_ = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>(); }

void GameScreen::OnDealPressed() {
  if (!playerManager_) return;
  const std::int32_t stake = playerBet * 10;
  if (playerManager_->credits() < stake) return;
  GameEvents::Player::playerCreditsDecrease.Raise(stake);
}

}  // namespace Game::Scripts::UI::Screens
