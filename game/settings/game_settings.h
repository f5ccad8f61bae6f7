#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/static_reset.h"

namespace SolvaneGames::Settings {

// The values operators change remotely. The remote-settings service writes all three when fresh
// server values arrive; until then they hold 0, 0 and empty text.
class GameSettings : public engine::Behaviour {
  ENGINE_COMPONENT(GameSettings)

 public:
  struct Core {
    // Read by nothing: a new player's balance comes from PlayerManager::startingMoney.
    static inline engine::Resettable<std::int32_t> newPlayerStartingCoins{0};
    static inline engine::Resettable<std::int32_t> continueGamePrice{0};
  };
  struct Purchases {
    // Host and path of the credit purchase page.
    static inline engine::Resettable<std::string> gatewayAddress{std::string()};
  };
};

}  // namespace SolvaneGames::Settings
