/*
 * Opens the onboarding screen on request, or from RewardsFirstChecker after a delay when the local
 * user's custom data lacks the opt-in key.
 */
#include "game/rewards/rewards_onboarding.h"

#include "backend/drennic_manager.h"
#include "backend/json/backend_json_extensions.h"
#include "game/rewards/rewards_buttons.h"
#include "game/rewards/rewards_records.h"

void RewardsOnboarding::ShowOnboarding() { SolvaneGames::Rewards::OpenRewardsOnboarding(); }

void RewardsFirstChecker::ShowOnboarding() { SolvaneGames::Rewards::OpenRewardsOnboarding(); }

void RewardsFirstChecker::OnEnable() {
  const std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser();
  // What the key holds is not examined, so a refusal counts as an answer too; without a local user
  // the screen is still scheduled.
  if (user && Drennic::FindValue(user->customData, SolvaneGames::Rewards::kOptInKey)) return;
  StartRoutine(ShowAfterDelay());
}

engine::Routine RewardsFirstChecker::ShowAfterDelay() {
  co_await engine::Seconds(displayDelay);
  ShowOnboarding();
}
