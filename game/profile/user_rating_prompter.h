#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

// The "rate us" prompt of the game's screens: it decides from the rounds played and the choices
// kept in the profile whether to show its panel, and saves the player's answer through the
// profile's UpdatePlayerRatingSettings.
class UserRatingPrompter : public engine::Behaviour {
  ENGINE_COMPONENT(UserRatingPrompter)

 public:
  std::string FeedBackURL;
  std::string ratingURLStore;
  engine::Ref<engine::SceneObject> rateUsStartPanel;
  std::int32_t roundCountTrigger = 10;
  std::int32_t feedbackThresholdDays = 14;

  // Copies of the profile's choices, taken when the prompter starts.
  bool hasOptedToReview = false;
  bool hasOptedOutOfFeedback = false;
  std::optional<std::string> dateOfLastFeedBackOption;
  std::string ratingURL;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;
};
