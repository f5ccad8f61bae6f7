#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

// The slot machine's credit keeper. The machine has no balance of its own: it reads the player's
// balance through the player manager and moves it only through the credit channels.
class SlotCredits : public engine::Behaviour {
  ENGINE_COMPONENT(SlotCredits)

 public:
  std::int32_t betPerLine = 1;
  std::int32_t linesPlayed = 1;
  // Credits bet on this machine since it was created.
  std::int32_t totalIn = 0;

  void Start() override;

  std::int32_t totalCredits() const;
  std::int32_t totalBet() const { return betPerLine * linesPlayed; }
  bool canPlaceBet() const { return totalCredits() >= totalBet(); }

  // Takes a spin's bet; false, and nothing changes, when the balance cannot cover it.
  bool placeBet();
  void depositCredits(std::int32_t deposit);
  // Sets the balance directly; a negative value sets 0.
  void setCredits(std::int32_t creds);
  // Pays a win whose count-up has completed.
  void payWin(std::int32_t amount);

  const engine::Ref<SolvaneGames::Managers::PlayerManager>& playerManager() const { return playerManager_; }

 private:
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager_;
};
