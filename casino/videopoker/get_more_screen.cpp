/*
 * Runs the timed bonus pop-up, switching between a countdown and a collect image by asking the
 * shared bonus manager whether the bonus is ready. Loading picks the first state and, while the
 * bonus still runs, hooks the text refresh into the core's frame update; that refresh switches to
 * collect once the time is up. A press restarts the bonus, pays through the open game screen and
 * closes. Closing drops the frame hook before the hide begins.
 */
#include "casino/videopoker/get_more_screen.h"

#include "casino/videopoker/constants.h"
#include "casino/videopoker/game_screen.h"
#include "casino/videopoker/registered.h"
#include "casino/videopoker/screen_manager.h"
#include "casino/videopoker/timed_bonus_manager.h"
#include "casino/videopoker/video_poker_core.h"
#include "game/ui_helpers.h"

namespace Game::Scripts::UI::Screens {
namespace {

Monetization::TimedBonusManager& Bonus() { return Registered<Monetization::TimedBonusManager>::Instance(); }

}  // namespace

void GetMoreScreen::OnLoaded() {
  BaseScreen::OnLoaded();
  timedBonusButton_ = std::make_shared<Widgets::GenericButton>(GetElement("bonus_button"));
  timedBonusButton_->Intialize(Call(&GetMoreScreen::OnCollectBonusButtonPressed), {});
  closeButton_ = std::make_shared<Widgets::GenericButton>(GetElement("Close Button"));
  closeButton_->Intialize(Call(&GetMoreScreen::CloseScreen), {});
  countdownImage_ = GetElement("bonus_countdown_image");
  collectImage_ = GetElement("bonus_collect_image");
  bonusText_ = GetElement<engine::Text>("bonus_time_text");
  if (Bonus().ReadyToCollect()) {
    ShowCollectButton();
  } else {
    ShowCountdownButton();
    SubscribeCountdown();
  }
  SetTrigger("DoShow");
}

void GetMoreScreen::ShowCollectButton() {
  SetLabel(bonusText_, {});
  SetShown(countdownImage_, false);
  SetShown(collectImage_, true);
}

void GetMoreScreen::ShowCountdownButton() {
  SetLabel(bonusText_, {});
  SetShown(countdownImage_, true);
  SetShown(collectImage_, false);
}

void GetMoreScreen::UpdateTimedBonusText(float) {
  SetLabel(bonusText_, Bonus().GetFormattedTime());
  // Checked after the text is written because ShowCollectButton blanks the label: once the bonus
  // is due, the time just set is cleared in the same call.
  if (Bonus().ReadyToCollect()) ShowCollectButton();
}

void GetMoreScreen::OnCollectBonusButtonPressed() {
  // Presses during the countdown end here, and the flag turns away one that arrives while the
  // restart below is under way.
  if (collectingBonus_ || !Bonus().ReadyToCollect()) return;
  collectingBonus_ = true;
  Bonus().SetNextTimeBonus();
  SubscribeCountdown();
  ShowCountdownButton();
  collectingBonus_ = false;
  RewardPlayerCredits(RewardType::TIMED_BONUS);
  CloseScreen();
}

void GetMoreScreen::RewardPlayerCredits(RewardType reward) {
  ScreenManager* manager = ScreenManager::Instance();
  // The cast gives null both for no screen of that name and for one of another type; either way
  // nothing is paid or saved.
  const auto game = manager ? std::dynamic_pointer_cast<GameScreen>(manager->GetScreen(GameScreen::kName)) : nullptr;
  if (!game) return;
  int amount = 0;
  switch (reward) {
    case RewardType::TIMED_BONUS:
      game->RewardPlayerCredits();
      amount = Constants::Game::TIMED_BONUS_AMOUNT;
      break;
    case RewardType::FULL_VIDEO_AD:
      game->VideoAdPlayerCredits();
      amount = Constants::Game::VIDEO_AD_BONUS_AMOUNT;
      break;
    case RewardType::PARTIAL_VIDEO_AD:
      game->PartialRewardPlayerCredits();
      amount = Constants::Game::PARTIAL_VIDEO_AD_AMOUNT;
      break;
  }
  game->SavePlayerCredits(amount);
}

void GetMoreScreen::CloseScreen() {
  UnsubscribeCountdown();
  SetTrigger("DoHide");
  CloseLater(0.5f);
}

void GetMoreScreen::SubscribeCountdown() {
  // countdownOn_ serves as the subscribed flag and remembers which core to unsubscribe from, so a
  // repeated call adds no second listener. With no core it stays empty and a later call can try
  // again.
  if (countdownSubscribed()) return;
  countdownOn_ = Components::VideoPokerCore::Instance();
  if (countdownOn_) countdownOn_->FrameUpdate.Add(*this, &GetMoreScreen::UpdateTimedBonusText);
}

void GetMoreScreen::UnsubscribeCountdown() {
  if (countdownOn_) countdownOn_->FrameUpdate.Remove(*this, &GetMoreScreen::UpdateTimedBonusText);
  countdownOn_ = {};
}

bool GetMoreScreen::countdownSubscribed() const { return static_cast<bool>(countdownOn_); }

}  // namespace Game::Scripts::UI::Screens
