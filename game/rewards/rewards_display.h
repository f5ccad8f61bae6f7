#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

// The reward-points readout: it shows the player manager's points every fixed step and, while
// enabled, every 0.25 s of game time for an opted-in player (or, in test mode, a count of 10 a
// second). Its button opens the rewards leaderboard.
class RewardsDisplay : public engine::Behaviour {
  ENGINE_COMPONENT(RewardsDisplay)

 public:
  engine::Ref<engine::RichTextLabel> scoreValue;
  bool testScoreEvent = false;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;

  // Shows a value of 0 or more with thousands separators; a negative one is ignored.
  void UpdateRewardScore(std::int32_t value);
  void OnButtonClick();

  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine RefreshScore();
  engine::Routine CountTestScore();

  engine::RoutineHandle refresh_;
};
