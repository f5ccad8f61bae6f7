#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "casino/videopoker/base_screen.h"
#include "casino/videopoker/card_game_object.h"
#include "casino/videopoker/generic_button.h"
#include "casino/videopoker/hand_evaluator.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}

namespace Game::Scripts {
class PokerGame;
}

namespace Game::Scripts::UI::Screens {

// The video poker table: one hand at a time as a timed sequence on the core (deal, reveal,
// automatic holds, player holds, draw, reveal, settle). The stake is taken from, and the win paid
// into, the player's one balance only through the credit channels. While open it answers the
// chance-game channel as a press of Deal/Draw.
class GameScreen : public BaseScreen {
 public:
  static constexpr const char* kName = "GameScreen";
  static constexpr const char* kTemplate = "ui_game_screen";
  static constexpr float CARD_FLIP_DELAY_TIME = 0.2f;
  static constexpr int MAX_BET = 5;
  enum class DealButtonState { DEAL = 0, DRAW = 1 };

  GameScreen() : BaseScreen(kTemplate) {}
  ~GameScreen() override;

  std::string_view ScreenName() const override { return kName; }
  std::string_view Layer() const override { return "Game"; }
  // Writes the local figure, stops answering chance games, closes and opens a new title screen.
  void Close(std::any modalResult) override;

  void OnMenuPressed();
  void OnBet1Pressed();
  void OnBetMaxPressed();
  // The Deal/Draw button and every chance-game trigger.
  void OnDealPressed();
  void OnOptionsPressed();
  void OnAddPressed();
  void OnSoundIconPressed();
  // Holds toggle only while card interaction is enabled.
  void CardClicked(int cardIndex);

  // Rewards the get-more screen pays through: 15, 25 and 5 credits.
  void RewardPlayerCredits();
  void VideoAdPlayerCredits();
  void PartialRewardPlayerCredits();
  // Writes "playerCredits": the screen's own figure, plus `addValue` when that is above 0.
  void SavePlayerCredits(int addValue);

  int playerBet() const { return playerBet_; }
  DealButtonState dealButtonState() const { return dealButtonState_; }
  bool cardsInPlay() const { return cardsInPlay_; }
  bool isDealingCards() const { return isDealingCards_; }
  bool cardInteractionEnabled() const { return cardInteractionEnabled_; }
  const std::array<std::unique_ptr<Poker::CardGameObject>, 5>& cardGameObjects() const { return cardGameObjects_; }

 protected:
  void OnLoaded() override;

 private:
  void DealCards();
  void DetermineInitialHand();
  void DrawNewCards();
  void FlipPlayerCards(std::function<void(GameScreen&)> then);
  void SwitchDealButton();
  void DetermineWinnings();
  void UpdateTableRowHighlight(Poker::HandEvaluator::CardCombinations hand);
  void SetButtonsEnabled(bool enabled);
  void ShowBet();
  void ShowCredits();
  void PayBonus(int amount);
  std::shared_ptr<Widgets::GenericButton> WrapButton(const engine::Ref<engine::SceneObject>& object,
                                                     void (GameScreen::*handler)());
  void StopAnsweringChanceGames();
  // Runs the step on the core `seconds` from now, while this screen lives.
  void After(float seconds, std::function<void(GameScreen&)> step);

  bool transitioning_ = false;
  bool cardInteractionEnabled_ = false;
  bool cardsInPlay_ = false;
  bool isDealingCards_ = false;
  bool collectingBonus_ = false;
  bool isAutoHolding_ = false;
  bool answeringChanceGames_ = false;
  std::array<std::unique_ptr<Poker::CardGameObject>, 5> cardGameObjects_;
  std::array<engine::Ref<engine::SceneObject>, 5> cardsObjects_;
  engine::Ref<engine::SceneObject> playerCardContainer_;
  std::shared_ptr<Widgets::GenericButton> menuButton_;
  std::shared_ptr<Widgets::GenericButton> optionsButton_;
  std::shared_ptr<Widgets::GenericButton> bet1Button_;
  std::shared_ptr<Widgets::GenericButton> betMaxButton_;
  std::shared_ptr<Widgets::GenericButton> dealButton_;
  std::shared_ptr<Widgets::GenericButton> addCreditsButton_;
  engine::Ref<engine::SceneObject> rowHighlight_;
  engine::Ref<engine::Text> dealButtonText_;
  engine::Ref<engine::Text> handText_;
  engine::Ref<engine::Text> playerBetText_;
  engine::Ref<engine::Text> playerCreditsText_;
  engine::Ref<engine::Text> winText_;
  std::shared_ptr<Widgets::ToggleButton> soundIcon_;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager_;
  // The Runtime's game, registered for it; a screen that outlives the Runtime finds it gone.
  std::weak_ptr<PokerGame> pokerGame_;
  DealButtonState dealButtonState_ = DealButtonState::DEAL;
  int playerBet_ = 1;
  int playerCredits_ = 0;
};

}  // namespace Game::Scripts::UI::Screens
