/*
 * Runs a poker hand as a chain of timed steps. A Deal press takes the stake, DealCards reveals
 * five cards and DetermineInitialHand holds the winning ones; the next press runs DrawNewCards,
 * and DetermineWinnings pays and unlocks the table. Steps are queued through After, so control
 * returns between them and flags, not the call stack, keep stray presses out. cardsInPlay_ spans
 * the whole hand, isDealingCards_ covers the timed reveals, and the Deal button's state tells
 * which half a press starts. OnLoaded must come first, as it finds the labels, buttons and card
 * views the steps use.
 */
#include "casino/videopoker/game_screen.h"

#include <fmt/format.h>

#include <utility>

#include "casino/videopoker/audio_manager.h"
#include "casino/videopoker/constants.h"
#include "casino/videopoker/get_more_screen.h"
#include "casino/videopoker/options_screen.h"
#include "casino/videopoker/pay_table.h"
#include "casino/videopoker/player_pref_helper.h"
#include "casino/videopoker/poker_game.h"
#include "casino/videopoker/registered.h"
#include "casino/videopoker/screen_manager.h"
#include "casino/videopoker/sound_icon.h"
#include "casino/videopoker/title_screen.h"
#include "casino/videopoker/video_poker_core.h"
#include "engine/core/assert.h"
#include "engine/core/component_of.h"
#include "engine/core/find.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "foundation/events/game_events.h"
#include "foundation/utils/scene_object_utils.h"
#include "game/managers/player_manager.h"
#include "game/ui_helpers.h"

namespace Game::Scripts::UI::Screens {
namespace {

using SolvaneGames::Events::GameEvents;
using Combination = Poker::HandEvaluator::CardCombinations;
namespace Sounds = Constants::GameSounds;

// Credits per bet unit, used for both stake and win: a bet of 3 costs 30 credits, and pay table
// units are scaled by the same 10.
constexpr int kCreditsPerUnit = 10;

// The highlight's height over the pay table's rows; NONE hides it.
float RowHeight(Combination hand) {
  // Local y positions matched to the scene's rows. The gaps vary from 26 to 33, so a height cannot
  // be worked out from a row index; moving a row in the scene means changing its number here.
  switch (hand) {
    case Combination::STRAIGHT_FLUSH:
      return 80.0f;
    case Combination::FOUR_OF_A_KIND:
      return 52.0f;
    case Combination::FULL_HOUSE:
      return 23.0f;
    case Combination::FLUSH:
      return -4.0f;
    case Combination::STRAIGHT:
      return -30.0f;
    case Combination::THREE_OF_A_KIND:
      return -57.0f;
    case Combination::TWO_PAIR:
      return -90.0f;
    case Combination::JACKS_OR_BETTER:
      return -122.0f;
    default:
      // Hands without a case land 80 above the straight flush row; for NONE the highlight is
      // inactive as well.
      return 160.0f;
  }
}

}  // namespace

// Covers a screen destroyed without Close; after Close the flag is already clear and this does
// nothing.
GameScreen::~GameScreen() { StopAnsweringChanceGames(); }

void GameScreen::After(float seconds, std::function<void(GameScreen&)> step) {
  const engine::Ref<Components::VideoPokerCore> core = Components::VideoPokerCore::Instance();
  // Without a core the step is dropped, not run at once, so the chain of steps ends here.
  if (!core) return;
  core->GameStartCoroutine(
      core->Wait(seconds, [screen = std::weak_ptr<BaseScreen>(shared_from_this()), step = std::move(step)] {
        // The cast holds because the pointer was taken from this GameScreen, and the lock keeps
        // the screen alive until the step returns.
        if (const auto alive = screen.lock()) step(static_cast<GameScreen&>(*alive));
      }));
}

std::shared_ptr<Widgets::GenericButton> GameScreen::WrapButton(const engine::Ref<engine::SceneObject>& object,
                                                               void (GameScreen::*handler)()) {
  // A missing object gives a null wrapper, which SetButtonsEnabled and OnLoaded check for.
  if (!object) return nullptr;
  auto button = std::make_shared<Widgets::GenericButton>(object);
  button->Intialize(Call(handler), Sounds::POKER_CHIP_1);
  // This image is the part that dims when the button is disabled; without it, disabling still
  // blocks presses but shows nothing.
  const engine::Ref<engine::SceneObject> image = SceneObjectUtils::FindChildByName(object, "Yellow Button");
  if (image) button->SetButtonImage(image->GetComponent<engine::RawImage>());
  return button;
}

void GameScreen::OnLoaded() {
  // If none is found, ShowCredits leaves its label alone and OnDealPressed ignores presses.
  playerManager_ = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  BaseScreen::OnLoaded();
  pokerGame_ = Registered<PokerGame>::Handle();

  const engine::Ref<engine::SceneObject> buttons = Child("UI Buttons");
  const auto buttonNamed = [&buttons](const char* name) { return SceneObjectUtils::FindChildByName(buttons, name); };
  menuButton_ = WrapButton(GetElement("Menu"), &GameScreen::OnMenuPressed);
  addCreditsButton_ = WrapButton(GetElement("Add"), &GameScreen::OnAddPressed);
  bet1Button_ = WrapButton(buttonNamed("Bet 1"), &GameScreen::OnBet1Pressed);
  betMaxButton_ = WrapButton(buttonNamed("Bet Max"), &GameScreen::OnBetMaxPressed);
  dealButton_ = WrapButton(buttonNamed("Deal"), &GameScreen::OnDealPressed);
  optionsButton_ = WrapButton(buttonNamed("Options"), &GameScreen::OnOptionsPressed);
  dealButtonText_ = engine::ComponentOf<engine::Text>(SceneObjectUtils::FindChildByName(buttonNamed("Deal"), "Text"));
  SetLabel(dealButtonText_, "DEAL");
  handText_ = engine::ComponentOf<engine::Text>(Child("Hand Text"));
  playerBetText_ = engine::ComponentOf<engine::Text>(Child("Player Bet"));
  playerCreditsText_ = engine::ComponentOf<engine::Text>(Child("Player Credits"));
  winText_ = engine::ComponentOf<engine::Text>(Child("Win Text"));
  SetLabel(handText_, {});
  ShowBet();
  ShowCredits();
  SetLabel(winText_, {});
  rowHighlight_ = SceneObjectUtils::FindChildByName(Child("TopWindow"), "Win Table/Hands/RowHighlight");
  SetShown(rowHighlight_, false);

  // Presses Bet Max through its own button, so the table opens with the bet raised from 1 to 5 and
  // the label from "BET: 10" to "BET: 50". It has to follow the wrapping of the button and the
  // lookup of the bet label.
  if (betMaxButton_ && betMaxButton_->UiButton()) betMaxButton_->UiButton()->onClick.Invoke();

  GameEvents::Chance::triggerChanceGame.Add(*this, &GameScreen::OnDealPressed);
  // Records the subscription so that StopAnsweringChanceGames removes it once.
  answeringChanceGames_ = true;

  playerCardContainer_ = Child("Player Cards");
  for (std::size_t slot = 0; slot < cardGameObjects_.size(); ++slot) {
    // Slots count from 0 and the scene's names from 1: slot 0 is "Card 1" and slot 4 is "Card 5".
    cardsObjects_[slot] = SceneObjectUtils::FindChildByName(playerCardContainer_, fmt::format("Card {}", slot + 1));
    auto& view = cardGameObjects_[slot];
    view = std::make_unique<Poker::CardGameObject>(cardsObjects_[slot]);
    // A weak pointer keeps the button's listener from holding the screen alive, and the slot is
    // captured by value so each card reports its own index.
    view->InitializeCardClickAction([screen = std::weak_ptr<BaseScreen>(shared_from_this()), slot] {
      if (const auto alive = screen.lock()) static_cast<GameScreen&>(*alive).CardClicked(static_cast<int>(slot));
    });
    view->Reset();
  }

  SetLabel(dealButtonText_, "DEAL");
  dealButtonState_ = DealButtonState::DEAL;
  if (ScreenManager* manager = ScreenManager::Instance()) manager->FadeOut(nullptr);
  soundIcon_ = Widgets::MakeSoundIcon(Child("Sound Icon"), Call(&GameScreen::OnSoundIconPressed));
}

void GameScreen::Close(std::any modalResult) {
  SavePlayerCredits(0);
  StopAnsweringChanceGames();
  BaseScreen::Close(std::move(modalResult));
  if (ScreenManager* manager = ScreenManager::Instance()) manager->Open<TitleScreen>();
}

void GameScreen::StopAnsweringChanceGames() {
  // Reads and clears the flag in one step, so Close followed by the destructor removes the handler
  // once.
  if (!std::exchange(answeringChanceGames_, false)) return;
  GameEvents::Chance::triggerChanceGame.Remove(*this, &GameScreen::OnDealPressed);
}

void GameScreen::ShowBet() { SetLabel(playerBetText_, fmt::format("BET: {}", playerBet_ * kCreditsPerUnit)); }

void GameScreen::ShowCredits() {
  if (playerManager_) SetLabel(playerCreditsText_, fmt::format("CREDITS: {}", playerManager_->credits()));
}

void GameScreen::OnBet1Pressed() {
  // The bet is locked during a hand because DetermineWinnings reads playerBet_ again for the
  // payout, which must match the stake already taken.
  if (cardsInPlay_ || collectingBonus_) return;
  // Steps 1, 2, 3, 4, 5 and back to 1: at 5, 5 % 5 + 1 gives 1.
  playerBet_ = playerBet_ % MAX_BET + 1;
  ShowBet();
  Audio::AudioManager::Play(Sounds::POKER_CHIP_1);
}

void GameScreen::OnBetMaxPressed() {
  if (cardsInPlay_ || collectingBonus_) return;
  playerBet_ = MAX_BET;
  ShowBet();
  Audio::AudioManager::Play(Sounds::POKER_CHIP_9);
}

void GameScreen::OnDealPressed() {
  // Chance-game triggers arrive here without passing the button wrapper, so these checks cannot be
  // left to the button's enabled state.
  if (collectingBonus_ || isAutoHolding_ || !playerManager_) return;
  if (dealButtonState_ == DealButtonState::DEAL) {
    const int stake = playerBet_ * kCreditsPerUnit;
    // During the first reveal the state is still DEAL, so cardsInPlay_ stops a second stake. A
    // balance equal to the stake is enough: at bet 5, 50 credits deal and 49 do not.
    if (cardsInPlay_ || playerManager_->credits() < stake) return;
    // Raised before DealCards, which refreshes the credits label.
    GameEvents::Player::playerCreditsDecrease.Raise(stake);
    DealCards();
  } else {
    // The state stays DRAW until the second reveal ends, so this flag is what stops a second draw
    // in the same hand.
    if (isDealingCards_) return;
    DrawNewCards();
  }
  Audio::AudioManager::Play(Sounds::POKER_CHIP_1);
}

void GameScreen::SetButtonsEnabled(bool enabled) {
  // The Deal button is left out because the player needs it in mid-hand to draw.
  for (const auto* button : {&menuButton_, &optionsButton_, &bet1Button_, &betMaxButton_, &addCreditsButton_}) {
    if (!*button) continue;
    if (enabled) {
      (*button)->EnableButton();
    } else {
      (*button)->DisableButton();
    }
  }
}

void GameScreen::DealCards() {
  SetLabel(handText_, {});
  SetLabel(winText_, {});
  // Clears the last hand's holds; FlipPlayerCards skips held cards, so a leftover hold would keep
  // a new card from being flipped.
  for (const auto& view : cardGameObjects_) view->Reset();
  SetButtonsEnabled(false);
  // Both flags are set before the first wait, so a press during the delay finds the hand already
  // running.
  cardsInPlay_ = true;
  isDealingCards_ = true;
  ShowCredits();
  After(0.1f, [](GameScreen& screen) {
    const std::shared_ptr<PokerGame> game = screen.pokerGame_.lock();
    if (!game) return;
    // Must come before the loop below, which copies the new hand onto the card views.
    game->Deal();
    for (std::size_t slot = 0; slot < 5; ++slot) screen.cardGameObjects_[slot]->ShowCardValue(game->PlayerHand()[slot]);
    screen.After(0.25f, [](GameScreen& revealing) {
      // Has to be on before DetermineInitialHand, whose automatic holds go through CardClicked and
      // would be ignored otherwise.
      revealing.cardInteractionEnabled_ = true;
      revealing.FlipPlayerCards([](GameScreen& flipped) {
        flipped.DetermineInitialHand();
        // Cleared after the automatic holds are placed, which is when a draw becomes possible.
        flipped.isDealingCards_ = false;
      });
    });
  });
}

void GameScreen::DetermineInitialHand() {
  const std::shared_ptr<PokerGame> game = pokerGame_.lock();
  if (!game) return;
  // Makes OnDealPressed ignore presses while the holds below are being placed.
  isAutoHolding_ = true;
  Poker::HandEvaluator& evaluator = game->Evaluator();
  Poker::CardPositions winning;
  const Combination hand = evaluator.EvaluateHand(game->PlayerHand(), winning);
  for (std::size_t slot = 0; slot < cardGameObjects_.size(); ++slot) {
    const engine::Ref<engine::Button>& button = cardGameObjects_[slot]->cardButton();
    // Clicks the card's own button, so an automatic hold takes the same path as a player's and can
    // be undone by another click. Winning positions 0 and 3 hold "Card 1" and "Card 4".
    if (winning.contains(static_cast<int>(slot)) && button) button->onClick.Invoke();
  }
  isAutoHolding_ = false;
  UpdateTableRowHighlight(hand);
  // The description call takes no hand, so it must follow EvaluateHand on the same evaluator.
  SetLabel(handText_, std::string(evaluator.GetHandDescription()));
}

void GameScreen::CardClicked(int cardIndex) {
  // Only the screen's own card views call it, each with its slot.
  ENGINE_ASSERT(cardIndex >= 0 && cardIndex < 5, "a card slot is 0 to 4");
  if (!cardInteractionEnabled_) return;
  cardGameObjects_[static_cast<std::size_t>(cardIndex)]->CardClicked();
}

void GameScreen::DrawNewCards() {
  // Freezes the holds: the loops below and FlipPlayerCards each read ShowHold and must see the
  // same choice, or a replaced card might not be flipped.
  cardInteractionEnabled_ = false;
  isDealingCards_ = true;
  const std::shared_ptr<PokerGame> game = pokerGame_.lock();
  if (!game || !Components::VideoPokerCore::Instance()) return;
  for (std::size_t slot = 0; slot < 5; ++slot) {
    if (!cardGameObjects_[slot]->ShowHold()) cardGameObjects_[slot]->Reset();
  }
  for (std::size_t slot = 0; slot < 5; ++slot) {
    if (cardGameObjects_[slot]->ShowHold()) continue;
    // Replaces the card at this slot in the game's hand, so the hand is read again for the new
    // face; held slots keep their cards.
    game->GetNextCard(static_cast<int>(slot));
    cardGameObjects_[slot]->ShowCardValue(game->PlayerHand()[slot]);
  }
  After(0.1f,
        [](GameScreen& screen) { screen.FlipPlayerCards([](GameScreen& flipped) { flipped.DetermineWinnings(); }); });
}

void GameScreen::FlipPlayerCards(std::function<void(GameScreen&)> then) {
  if (!Components::VideoPokerCore::Instance()) return;
  // The delays count from now, not from the previous flip. With no holds the cards flip at 0.2,
  // 0.4, 0.6, 0.8 and 1.0 seconds and the final step runs at 1.25. With slots 0 and 1 held the
  // flips come at 0.2, 0.4 and 0.6 and the end at 0.85; with all five held it comes at 0.45.
  float delay = CARD_FLIP_DELAY_TIME;
  for (std::size_t slot = 0; slot < cardGameObjects_.size(); ++slot) {
    if (cardGameObjects_[slot]->ShowHold()) continue;
    After(delay, [slot](GameScreen& screen) { screen.cardGameObjects_[slot]->Flip(); });
    if (slot < 4) delay += CARD_FLIP_DELAY_TIME;
  }
  After(delay + 0.25f, [then = std::move(then)](GameScreen& screen) {
    // Switched before the continuation, so the button already shows the next action when the hand
    // is evaluated.
    screen.SwitchDealButton();
    if (then) then(screen);
  });
}

void GameScreen::SwitchDealButton() {
  // Runs at the end of both reveals, so it alternates: DRAW after the deal, DEAL after the draw.
  const bool draw = dealButtonState_ == DealButtonState::DEAL;
  dealButtonState_ = draw ? DealButtonState::DRAW : DealButtonState::DEAL;
  SetLabel(dealButtonText_, draw ? "DRAW" : "DEAL");
  // The cards are outlined while holds can be chosen.
  for (const engine::Ref<engine::SceneObject>& card : cardsObjects_) {
    if (!card) continue;
    if (const engine::Ref<engine::Outline> outline = card->GetComponentInChildren<engine::Outline>(true)) {
      outline->SetEnabled(draw);
    }
  }
}

void GameScreen::DetermineWinnings() {
  const std::shared_ptr<PokerGame> game = pokerGame_.lock();
  if (!game) return;
  Poker::HandEvaluator& evaluator = game->Evaluator();
  // The evaluator fills in winning positions, but settling needs just the hand's rank.
  Poker::CardPositions unused;
  const Combination hand = evaluator.EvaluateHand(game->PlayerHand(), unused);
  SetLabel(handText_, std::string(evaluator.GetHandDescription()));
  UpdateTableRowHighlight(hand);
  const XML::XMLManager* table = XML::XMLManager::Instance();
  // The table gives units for this hand and bet, so 5 units pay 50 credits. Without a table the
  // win is 0 and the hand still ends normally.
  const int win = table ? table->Units(Poker::CombinationName(hand), playerBet_) * kCreditsPerUnit : 0;
  if (win > 0) {
    GameEvents::Player::playerCreditsIncrease.Raise(win);
    GameEvents::Chance::increaseChanceEarnings.Raise(win);
    SetLabel(winText_, fmt::format("WIN: {}", win));
  }
  // The button's state is already DEAL here, so clearing the flags lets the next press start a new
  // hand.
  cardsInPlay_ = false;
  isDealingCards_ = false;
  SetButtonsEnabled(true);
  SavePlayerCredits(win);
  // Comes after the increase is raised, so the label is refreshed once the win has been announced.
  ShowCredits();
}

void GameScreen::UpdateTableRowHighlight(Combination hand) {
  if (!rowHighlight_) return;
  rowHighlight_->SetActive(hand != Combination::NONE);
  // Starts from the current position so that x and z stay as the scene placed them.
  engine::Vector3 position = rowHighlight_->transform().localPosition();
  position.y = RowHeight(hand);
  rowHighlight_->transform().SetLocalPosition(position);
}

void GameScreen::OnMenuPressed() {
  if (transitioning_ || cardsInPlay_ || collectingBonus_) return;
  // Not cleared again on this screen, so further menu presses during the fade do not start another
  // one.
  transitioning_ = true;
  if (ScreenManager* manager = ScreenManager::Instance()) {
    manager->FadeIn([screen = std::weak_ptr<BaseScreen>(shared_from_this())] {
      // Closing waits for the fade's callback, and does nothing if the screen has gone by then.
      if (const auto alive = screen.lock()) alive->Close({});
    });
  }
  Audio::AudioManager::Play(Sounds::POKER_CHIP_1);
}

void GameScreen::OnOptionsPressed() {
  // Has no mid-hand check of its own; during a hand the disabled button wrapper stops the press,
  // and the same goes for OnAddPressed.
  if (ScreenManager* manager = ScreenManager::Instance()) manager->Open<OptionsScreen>();
  Audio::AudioManager::Play(Sounds::POKER_CHIP_1);
}

void GameScreen::OnAddPressed() {
  if (ScreenManager* manager = ScreenManager::Instance()) manager->Open<GetMoreScreen>();
  Audio::AudioManager::Play(Sounds::POKER_CHIP_1);
}

void GameScreen::OnSoundIconPressed() {
  if (soundIcon_) Widgets::FlipSoundChoice(*soundIcon_);
  Audio::AudioManager::Play(Sounds::HOLD_BUTTON);
}

void GameScreen::PayBonus(int amount) {
  // The amount is in plain credits and is not multiplied by kCreditsPerUnit; the label is
  // refreshed after the raise.
  GameEvents::Player::playerCreditsIncrease.Raise(amount);
  collectingBonus_ = false;
  ShowCredits();
}

void GameScreen::RewardPlayerCredits() { PayBonus(Constants::Game::TIMED_BONUS_AMOUNT); }
void GameScreen::VideoAdPlayerCredits() { PayBonus(Constants::Game::VIDEO_AD_BONUS_AMOUNT); }
void GameScreen::PartialRewardPlayerCredits() { PayBonus(Constants::Game::PARTIAL_VIDEO_AD_AMOUNT); }

void GameScreen::SavePlayerCredits(int addValue) {
  Registered<Helpers::PlayerPrefHelper>::Instance().SetInt(Constants::Game::PLAYER_CREDITS,
                                                           addValue > 0 ? playerCredits_ + addValue : playerCredits_);
}

}  // namespace Game::Scripts::UI::Screens
