#include "game/managers/player_manager.h"

#include <algorithm>

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"
#include "game/player_info.h"

namespace SolvaneGames::Managers {

std::int32_t PlayerManager::credits() const { return playerInfo ? playerInfo->credits : 0; }

void PlayerManager::SetCurrentCredits(std::int32_t value) {
  if (playerInfo) playerInfo->credits = std::max(value, 0);
}

void PlayerManager::ResetGameData() {
  if (playerInfo) {
    playerInfo->playerAttacks = 0;
    playerInfo->enemyKills = 0;
    playerInfo->actionEarnings = 0;
    playerInfo->slotEarnings = 0;
    playerInfo->score = 0.0f;
  }
  if (actor && actor->character) actor->character->score = 0;
}

}  // namespace SolvaneGames::Managers
