#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

// The rewards screens the UI manager makes; nothing opens without a UI manager.
namespace SolvaneGames::Rewards {
void OpenRewardsLeaderboard();
void OpenRewardsOnboarding();
}  // namespace SolvaneGames::Rewards

// Opens the rewards leaderboard; bound to the button of its object when created.
class RewardsButton : public engine::Behaviour {
  ENGINE_COMPONENT(RewardsButton)

 public:
  engine::Ref<engine::Button> button;

  void OnButtonClick() { SolvaneGames::Rewards::OpenRewardsLeaderboard(); }
  void Awake() override;
};

// Opens the rewards programme's onboarding screen; bound to the button of its object when
// created.
class RewardsOnboardingButton : public engine::Behaviour {
  ENGINE_COMPONENT(RewardsOnboardingButton)

 public:
  engine::Ref<engine::Button> button;

  void OnButtonClick() { SolvaneGames::Rewards::OpenRewardsOnboarding(); }
  void Awake() override;
};
