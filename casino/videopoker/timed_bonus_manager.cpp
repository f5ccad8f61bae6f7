/*
 * Counts down to an absolute end time that is either read back from the preferences or set from
 * now and stored. Both ways end in Subscribe, which hooks Update to the running core's frame
 * event. Update compares the wall clock with the end time; once it is reached, it sets the ready
 * flag and unhooks itself.
 */
#include "casino/videopoker/timed_bonus_manager.h"

#include <fmt/format.h>

#include "casino/videopoker/constants.h"
#include "casino/videopoker/player_pref_helper.h"
#include "casino/videopoker/registered.h"
#include "casino/videopoker/video_poker_core.h"
#include "engine/core/wall_clock.h"

namespace Game::Scripts::Monetization {
namespace {

// Writing and reading back must share this form, or a stored end time would not parse and the
// countdown would start over.
constexpr const char* kStoredForm = "G";

}  // namespace

void TimedBonusManager::InitializeNextTimedBonus() {
  readyToCollect_ = false;
  auto& prefs = Registered<Helpers::PlayerPrefHelper>::Instance();
  const std::optional<engine::DateTime> stored =
      prefs.HasTimedBonus() ? engine::DateTime::TryParseExact(prefs.GetTimedBonusEndTime(), kStoredForm) : std::nullopt;
  if (stored) {
    // An end time already past is kept: the first Update then makes the bonus ready.
    bonusEndTime_ = *stored;
    Subscribe();
  } else {
    StartCountdown();
  }
}

void TimedBonusManager::SetNextTimeBonus() {
  readyToCollect_ = false;
  StartCountdown();
}

void TimedBonusManager::StartCountdown() {
  bonusStartTime_ = engine::WallClock::Now();
  bonusEndTime_ = bonusStartTime_.AddMinutes(Constants::Game::NEXT_TIMED_BONUS);
  Registered<Helpers::PlayerPrefHelper>::Instance().SetNextTimedBonus(bonusEndTime_.ToText(kStoredForm));
  Subscribe();
}

void TimedBonusManager::Update(float) {
  const engine::DateTime now = engine::WallClock::Now();
  if (now >= bonusEndTime_) {
    readyToCollect_ = true;
    Unsubscribe();
    return;
  }
  const engine::TimeSpan left = bonusEndTime_ - now;
  // With 14 minutes and 5 seconds left this gives "14:05".
  formattedTime_ = fmt::format("{}:{:02}", left.Minutes(), left.Seconds());
}

const std::string& TimedBonusManager::GetFormattedTime() {
  // Update leaves the last remaining time in the text when it turns ready, so the text is replaced
  // on reading.
  if (readyToCollect_) formattedTime_ = "COLLECT!";
  return formattedTime_;
}

void TimedBonusManager::Subscribe() {
  // Once only, on the running core: a later core takes the countdown over.
  Unsubscribe();
  subscribedTo_ = Components::VideoPokerCore::Instance();
  if (subscribedTo_) subscribedTo_->FrameUpdate.Add(*this, &TimedBonusManager::Update);
}

void TimedBonusManager::Unsubscribe() {
  if (subscribedTo_) subscribedTo_->FrameUpdate.Remove(*this, &TimedBonusManager::Update);
  subscribedTo_ = {};
}

}  // namespace Game::Scripts::Monetization
