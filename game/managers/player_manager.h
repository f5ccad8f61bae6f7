#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace KORVEX::Actors {
class QuarnActor;
}
namespace SolvaneGames {
class PlayerInfo;
}

namespace SolvaneGames::Managers {

// The persistent holder of the player's profile and actor. The balance belongs to the profile;
// this manager reads it and sets it directly, everything else goes through the credit channels.
class PlayerManager : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerManager)

 public:
  engine::Ref<PlayerInfo> playerInfo;
  engine::Ref<KORVEX::Actors::QuarnActor> actor;

  // The profile's balance; 0 without a profile.
  std::int32_t credits() const;
  // A negative value stores 0; nobody is notified.
  void SetCurrentCredits(std::int32_t value);
  void SetPlayerActor(engine::Ref<KORVEX::Actors::QuarnActor> playerActor) { actor = playerActor; }
  // Clears the round's counters of the profile and the actor's character score; the balance stays.
  void ResetGameData();
};

}  // namespace SolvaneGames::Managers
