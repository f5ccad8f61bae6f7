#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/text/date_time.h"

namespace SolvaneGames {
class PlayerInfo;
namespace Managers {
class PlayerManager;
}
}  // namespace SolvaneGames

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

  // Whole days since the last feedback choice, truncated; -1 without a date that reads as
  // year-month-day of a real day.
  std::int32_t daysSinceLastFeedBackOption() const;
  // A review already promised never asks again; otherwise enough rounds (for a player who has not
  // opted out), enough days since the last choice, or every roundCountTrigger-th round asks.
  bool ShouldDisplayRateUsPrompt() const;
  void CheckForRateUsPrompt();
  void PromptUser();
  // Each answer is kept in the profile and saved (never for the guest), then the review opens
  // the store page and the feedback the feedback page in the system's browser.
  void LeaveReview();
  void LeaveFeedBack();
  void DeclineFeedback();
  // Year, month and day without leading zeros: 2024-3-5.
  static std::string ConstructDateString(const engine::DateTime& date);

  void Awake() override;
  void Start() override;

 private:
  SolvaneGames::PlayerInfo* Profile() const;
  std::int32_t CurrentRound() const;
  void SaveRatingSettings() const;
};
