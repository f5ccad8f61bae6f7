#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace SolvaneGames {

// The action mode's round summary, created by the UI manager at game over.
class GameOverScreen : public engine::Behaviour {
  ENGINE_COMPONENT(GameOverScreen)

 public:
  // Moves a bonus into the balance through the credit channel.
  void PayBonus(std::int32_t amount);
  // Once the game-over sound has finished: clears the round, takes the round's UI manager and
  // the background music down, saves the profile and returns the game to PREGAME.
  void FinishRound();
};

}  // namespace SolvaneGames
