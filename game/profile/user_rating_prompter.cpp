/*
 * Decides when to ask the player for a rating and records the answer. Start copies the profile's
 * choices, and the decision runs on those copies, while the round count is read from the profile
 * at each check. Answers are written to the profile and then saved through it. Dates travel as
 * text that ConstructDateString writes and StoredDate parses.
 */
#include "game/profile/user_rating_prompter.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/wall_clock.h"
#include "engine/math/numeric_conversion.h"
#include "engine/services/device.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"

namespace {

// A plain decimal number without sign, blanks or leading "+".
std::optional<int> DecimalPart(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars accepts a leading minus, hence the separate test; comparing `end` rejects
  // trailing characters, as in "5x".
  if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// The stored form "year-month-day"; none for any other text or a day the calendar lacks.
std::optional<engine::DateTime> StoredDate(std::string_view text) {
  std::vector<int> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dash = text.find('-', start);
    // For the last part `dash` is npos and substr clamps the length to the rest of the text.
    // "2024-3-5" is cut at 4 and 6 into 2024, 3 and 5, while "2024--5" fails on its empty middle
    // part.
    const std::optional<int> part = DecimalPart(text.substr(start, dash - start));
    if (!part) return std::nullopt;
    parts.push_back(*part);
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  if (parts.size() != 3) return std::nullopt;
  try {
    return engine::DateTime(parts[0], parts[1], parts[2]);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace

void UserRatingPrompter::Awake() {
  playerManager = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  ratingURL = ratingURLStore;
}

void UserRatingPrompter::Start() {
  const SolvaneGames::PlayerInfo* profile = Profile();
  // Without a profile the defaults stay: no review, no opt-out and no date.
  if (!profile) return;
  hasOptedToReview = profile->hasOptedToReview;
  hasOptedOutOfFeedback = profile->hasOptedOutOfFeedback;
  dateOfLastFeedBackOption = profile->dateOfLastFeedBackOption;
}

SolvaneGames::PlayerInfo* UserRatingPrompter::Profile() const {
  if (!playerManager || !playerManager->playerInfo) return nullptr;
  return playerManager->playerInfo.get();
}

std::int32_t UserRatingPrompter::CurrentRound() const {
  const SolvaneGames::PlayerInfo* profile = Profile();
  return profile ? profile->currentRound : 0;
}

std::int32_t UserRatingPrompter::daysSinceLastFeedBackOption() const {
  if (!dateOfLastFeedBackOption) return -1;
  const std::optional<engine::DateTime> date = StoredDate(*dateOfLastFeedBackOption);
  if (!date) return -1;
  // A span of 14.5 days counts as 14 and so already reaches the default threshold.
  return engine::FloatToInt<std::int32_t>((engine::WallClock::Now() - *date).TotalDays());
}

bool UserRatingPrompter::ShouldDisplayRateUsPrompt() const {
  const std::int32_t round = CurrentRound();
  if (hasOptedToReview) return false;
  // With a trigger of 10, a player who has not opted out is asked at round 10 and at every later
  // check, not just at multiples.
  if (!hasOptedOutOfFeedback && round >= roundCountTrigger) return true;
  if (daysSinceLastFeedBackOption() >= feedbackThresholdDays) return true;
  // Round 0 must stop here, since 0 % 10 is 0 and would ask before any round was played.
  if (round < 1) return false;
  // Reached with an opt-out this asks at 10, 20, 30 and so on; the zero test prevents a division
  // by zero.
  return roundCountTrigger != 0 && round % roundCountTrigger == 0;
}

void UserRatingPrompter::CheckForRateUsPrompt() {
  if (ShouldDisplayRateUsPrompt()) PromptUser();
}

void UserRatingPrompter::PromptUser() {
  if (rateUsStartPanel) rateUsStartPanel->SetActive(true);
}

void UserRatingPrompter::LeaveReview() {
  // The local copy changes too, so this prompter stops asking at once, even without a profile.
  hasOptedToReview = true;
  if (SolvaneGames::PlayerInfo* profile = Profile()) profile->hasOptedToReview = true;
  SaveRatingSettings();
  engine::Device::OpenUrl(ratingURL);
}

void UserRatingPrompter::LeaveFeedBack() {
  dateOfLastFeedBackOption = ConstructDateString(engine::WallClock::Now());
  if (SolvaneGames::PlayerInfo* profile = Profile()) profile->dateOfLastFeedBackOption = dateOfLastFeedBackOption;
  SaveRatingSettings();
  engine::Device::OpenUrl(FeedBackURL);
}

// The prompter's own copies stay: the next prompter takes the answer from the profile.
void UserRatingPrompter::DeclineFeedback() {
  if (hasOptedOutOfFeedback) return;
  SolvaneGames::PlayerInfo* profile = Profile();
  if (!profile) return;
  // The days are measured from the local copy of the date, which this method leaves alone. A first
  // decline has no date, gives -1 and only records today; a decline 20 days after the last choice
  // also opts the player out.
  if (daysSinceLastFeedBackOption() >= feedbackThresholdDays) profile->hasOptedOutOfFeedback = true;
  profile->dateOfLastFeedBackOption = ConstructDateString(engine::WallClock::Now());
  SaveRatingSettings();
}

void UserRatingPrompter::SaveRatingSettings() const {
  if (SolvaneGames::PlayerInfo* profile = Profile()) profile->UpdatePlayerRatingSettings();
}

std::string UserRatingPrompter::ConstructDateString(const engine::DateTime& date) {
  return std::to_string(date.Year()) + "-" + std::to_string(date.Month()) + "-" + std::to_string(date.Day());
}
