/*
 * Looks up the child elements of one card's scene object once, then writes a card's value and suit
 * onto them and sends flip, hold and reset triggers to its animator. Later methods work through
 * the references stored at construction and skip those that are empty. Writing the face and
 * flipping are separate, so a caller sets the face first and then calls Flip. The hold flag is
 * kept here: CardClicked toggles it, Reset clears it, and the game screen reads it to decide which
 * cards to replace.
 */
#include "casino/videopoker/card_game_object.h"

#include <array>

#include "casino/videopoker/audio_manager.h"
#include "casino/videopoker/constants.h"
#include "foundation/utils/scene_object_utils.h"

namespace Game::Scripts::Poker {
namespace {

// The icon slot of a suit: clubs, spades, diamonds, hearts; -1 for none.
int IconSlot(Card::Suit suit) {
  // The slot numbers index small_ and large_, so InitializeCardObject must fill both arrays in
  // this same order.
  switch (suit) {
    case Card::Suit::CLUBS:
      return 0;
    case Card::Suit::SPADES:
      return 1;
    case Card::Suit::DIAMONDS:
      return 2;
    case Card::Suit::HEARTS:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

CardGameObject::CardGameObject(engine::Ref<engine::SceneObject> cardObject) : cardObject_(std::move(cardObject)) {
  InitializeCardObject();
  // Hidden once here; later hold changes go through the animator's triggers.
  if (holdStatus_) holdStatus_->SetActive(false);
}

void CardGameObject::InitializeCardObject() {
  const auto child = [](const engine::Ref<engine::SceneObject>& parent, const char* name) {
    return SceneObjectUtils::FindChildByName(parent, name);
  };
  cardBack_ = child(cardObject_, "Card Back");
  smallSuits_ = child(cardObject_, "Suits Small");
  largeSuits_ = child(cardObject_, "Suits Large");
  cardTextObject_ = child(cardObject_, "Card Text");
  if (cardTextObject_) cardText_ = cardTextObject_->GetComponent<engine::Text>();
  holdStatus_ = child(cardObject_, "Hold");
  cardButtonObject_ = child(cardObject_, "Button");
  if (cardButtonObject_) cardButton_ = cardButtonObject_->GetComponent<engine::Button>();
  small_ = {child(smallSuits_, "ClubsSml"), child(smallSuits_, "SpadesSml"), child(smallSuits_, "DiamondsSml"),
            child(smallSuits_, "HeartsSml")};
  large_ = {child(largeSuits_, "ClubsLrg"), child(largeSuits_, "SpadesLrg"), child(largeSuits_, "DiamondsLrg"),
            child(largeSuits_, "HeartsLrg")};
  if (cardObject_) animator_ = cardObject_->GetComponent<engine::Animator>();
}

void CardGameObject::InitializeCardClickAction(std::function<void()> action) {
  // An empty action is skipped, since calling an empty std::function throws.
  if (cardButton_ && action) cardButton_->onClick.AddListener(*cardButton_, std::move(action));
}

void CardGameObject::ShowCardValue(const Card& card) {
  if (cardText_) cardText_->text = GetCardValueText(card.value);
  SetCardSuits(card.suit);
}

std::string CardGameObject::GetCardValueText(Card::Value value) {
  // Relies on the enum's numbers: 1 gives "A", 7 gives "7", 12 gives "Q" and 14 gives an empty
  // string.
  const int number = static_cast<int>(value);
  switch (number) {
    case 1:
      return "A";
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    default:
      return number >= 2 && number <= 10 ? std::to_string(number) : std::string();
  }
}

void CardGameObject::SetCardSuits(Card::Suit suit) {
  const int shown = IconSlot(suit);
  if (shown < 0) return;
  for (int slot = 0; slot < 4; ++slot) {
    // Iterates over pointers, so the arrays of references are not copied.
    for (const auto* icons : {&small_, &large_}) {
      const engine::Ref<engine::SceneObject>& icon = (*icons)[static_cast<std::size_t>(slot)];
      // Hearts give shown = 3, so slot 3 turns on and slots 0 to 2 turn off in both sizes.
      if (icon) icon->SetActive(slot == shown);
    }
  }
}

void CardGameObject::SetTrigger(const char* trigger) const {
  if (animator_) animator_->SetTrigger(trigger);
}

void CardGameObject::CardClicked() {
  // The trigger is picked from the old flag, before the toggle: the first click after a reset
  // sends "ShowHold".
  SetTrigger(showHold_ ? "HideHold" : "ShowHold");
  showHold_ = !showHold_;
  Audio::AudioManager::Play(Constants::GameSounds::HOLD_BUTTON);
}

void CardGameObject::Flip() {
  SetTrigger("DoCardFlip");
  Audio::AudioManager::Play(Constants::GameSounds::CARD_FLIP);
}

void CardGameObject::Reset() {
  // Cleared directly, without a "HideHold" trigger or a sound.
  showHold_ = false;
  SetTrigger("Reset");
}

}  // namespace Game::Scripts::Poker
