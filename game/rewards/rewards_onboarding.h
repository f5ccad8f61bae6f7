#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

// The onboarding screen's operations. Opting in or out only raises its channel: the programme
// records the answer outside the game.
class RewardsOnboarding : public engine::Behaviour {
  ENGINE_COMPONENT(RewardsOnboarding)

 public:
  static inline engine::Event<> PlayerOptIn;
  static inline engine::Event<> PlayerOptOut;

  void ShowOnboarding();
  void OptIn() { PlayerOptIn.Raise(); }
  void OptOut() { PlayerOptOut.Raise(); }
};

// Each time it is enabled, shows the onboarding displayDelay seconds of game time later to a
// player whose account holds no answer to the programme yet.
class RewardsFirstChecker : public engine::Behaviour {
  ENGINE_COMPONENT(RewardsFirstChecker)

 public:
  float displayDelay = 0.5f;

  void ShowOnboarding();
  void OnEnable() override;

 private:
  engine::Routine ShowAfterDelay();
};
