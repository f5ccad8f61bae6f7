#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace SolvaneGames {

// The player's profile: the one credit balance and the counters of the current round.
class PlayerInfo : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerInfo)

 public:
  std::int32_t credits = 0;
  float score = 0.0f;
  std::int32_t playerAttacks = 0;
  std::int32_t enemyKills = 0;
  std::int32_t actionEarnings = 0;
  std::int32_t slotEarnings = 0;
};

}  // namespace SolvaneGames
