#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

namespace Game::Scripts::UI::Screens {

// The video poker table. It takes the stake from, and pays wins into, the player's one balance
// only through the credit channels.
class GameScreen : public engine::Behaviour {
  ENGINE_COMPONENT(GameScreen)

 public:
  std::int32_t playerBet = 1;

  void Start() override;

  // Deal: takes the stake (playerBet × 10) when the balance covers it.
  void OnDealPressed();

 private:
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager_;
};

}  // namespace Game::Scripts::UI::Screens
