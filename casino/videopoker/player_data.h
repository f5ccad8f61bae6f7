#pragma once

#include "casino/videopoker/constants.h"

namespace Game::Scripts {

// The local player record: the local credit figure "playerCredits" (150 on a first start). It
// carries no meaning for the game's balance. One is registered for the Runtime.
class PlayerData {
 public:
  // Writes "playerCredits" = 150 when absent, else reads it.
  void Initialize();
  // The stored figure (0 when absent).
  int Credits() const;
  void SetCredits(int value) { credits_ = value; }

 private:
  int credits_ = Constants::Game::STARTING_GAME_CREDITS;
};

}  // namespace Game::Scripts
