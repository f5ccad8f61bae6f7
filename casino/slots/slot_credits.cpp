#include "casino/slots/slot_credits.h"

#include "engine/core/find.h"
#include "game/events/game_events.h"
#include "game/managers/player_manager.h"

using SolvaneGames::Events::GameEvents;

void SlotCredits::Start() { playerManager_ = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>(); }

std::int32_t SlotCredits::totalCredits() const { return playerManager_ ? playerManager_->credits() : 0; }

bool SlotCredits::placeBet() {
  if (!canPlaceBet()) return false;
  totalIn += totalBet();
  GameEvents::Player::playerCreditsDecrease.Raise(totalBet());
  return true;
}

void SlotCredits::depositCredits(std::int32_t deposit) { GameEvents::Player::playerCreditsIncrease.Raise(deposit); }

void SlotCredits::setCredits(std::int32_t creds) {
  if (playerManager_) playerManager_->SetCurrentCredits(creds);
}

void SlotCredits::payWin(std::int32_t amount) { GameEvents::Player::playerCreditsIncrease.Raise(amount); }
