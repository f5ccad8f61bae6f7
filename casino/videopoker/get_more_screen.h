#pragma once

#include <memory>

#include "casino/videopoker/base_screen.h"
#include "casino/videopoker/generic_button.h"
#include "engine/ui/text.h"

namespace Game::Scripts::Components {
class VideoPokerCore;
}

namespace Game::Scripts::UI::Screens {

// The timed bonus pop-up: a countdown while the bonus runs, then a collect button that pays it
// through the game screen, restarts the countdown and closes the pop-up.
class GetMoreScreen : public BaseScreen {
 public:
  static constexpr const char* kName = "GetMoreScreen";
  static constexpr const char* kTemplate = "ui_getmore_screen";
  enum class RewardType { TIMED_BONUS = 0, FULL_VIDEO_AD = 1, PARTIAL_VIDEO_AD = 2 };

  GetMoreScreen() : BaseScreen(kTemplate) {}

  std::string_view ScreenName() const override { return kName; }
  std::string_view Layer() const override { return "Popup"; }

  void OnCollectBonusButtonPressed();
  void CloseScreen();
  // Pays through the open game screen; nothing without one.
  void RewardPlayerCredits(RewardType reward);
  void ShowCollectButton();
  void ShowCountdownButton();
  // The countdown text, each frame while subscribed to the core's frame update.
  void UpdateTimedBonusText(float deltaTime);

  bool countdownSubscribed() const;

 protected:
  void OnLoaded() override;

 private:
  void SubscribeCountdown();
  void UnsubscribeCountdown();

  engine::Ref<engine::SceneObject> countdownImage_;
  engine::Ref<engine::SceneObject> collectImage_;
  engine::Ref<engine::Text> bonusText_;
  bool collectingBonus_ = false;
  std::shared_ptr<Widgets::GenericButton> timedBonusButton_;
  std::shared_ptr<Widgets::GenericButton> closeButton_;
  engine::Ref<Components::VideoPokerCore> countdownOn_;
};

}  // namespace Game::Scripts::UI::Screens
