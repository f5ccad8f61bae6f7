/*
 * Feeds one label by two paths that meet in UpdateRewardScore: FixedUpdate copies the player
 * manager's points, and the routine started on enable either does the same for an opted-in player
 * or counts test values. OnEnable looks the player manager up, so neither path shows real points
 * before it has run. The handle in refresh_ is what lets OnDisable end the routine.
 */
#include "game/rewards/rewards_display.h"

#include "engine/core/find.h"
#include "engine/text/number_format.h"
#include "game/managers/player_manager.h"
#include "game/rewards/reward_system_listener.h"
#include "game/rewards/rewards_buttons.h"
#include "game/ui_helpers.h"

namespace {
constexpr float kRefreshSeconds = 0.25f;
constexpr std::int32_t kTestStep = 10;
}  // namespace

void RewardsDisplay::UpdateRewardScore(std::int32_t value) {
  if (value >= 0) SetLabel(scoreValue, engine::ToText(value, "N0"));
}

void RewardsDisplay::OnButtonClick() { SolvaneGames::Rewards::OpenRewardsLeaderboard(); }

void RewardsDisplay::OnEnable() {
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  if (scoreValue) scoreValue->sceneObject().SetActive(true);
  // The mode is picked once per enable: setting testScoreEvent later does not turn a running
  // RefreshScore into the count.
  refresh_ = StartRoutine(testScoreEvent ? CountTestScore() : RefreshScore());
}

void RewardsDisplay::FixedUpdate() {
  if (playerManager) UpdateRewardScore(playerManager->currentRewardPoints);
}

// Disabling stops no routine on this engine; each enable starts its own.
void RewardsDisplay::OnDisable() {
  StopRoutine(refresh_);
  refresh_ = {};
}

engine::Routine RewardsDisplay::RefreshScore() {
  for (;;) {
    co_await engine::Seconds(kRefreshSeconds);
    // Fetched anew on each pass, so a client that appears or opts in later is noticed at the next
    // one.
    const engine::Ref<RewardSystemListener> client = RewardSystemListener::instance();
    if (client && client->trackplayerrewards == 1 && playerManager) {
      UpdateRewardScore(playerManager->currentRewardPoints);
    }
  }
}

engine::Routine RewardsDisplay::CountTestScore() {
  for (std::int32_t shown = 0; testScoreEvent; shown += kTestStep) {
    UpdateRewardScore(shown);
    co_await engine::Seconds(1.0f);
  }
}
