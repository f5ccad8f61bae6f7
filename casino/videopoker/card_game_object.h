#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "casino/videopoker/card.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Game::Scripts::Poker {

// Drives one card slot's scene object: its face (value text and suit icons), its hold marker and
// its flip. The animator's triggers are set only when the card has one.
class CardGameObject {
 public:
  // Finds the elements; hides "Hold".
  explicit CardGameObject(engine::Ref<engine::SceneObject> cardObject);

  // The card's "Button" runs the action on each click.
  void InitializeCardClickAction(std::function<void()> action);
  void ShowCardValue(const Card& card);
  // "A", "2" ... "10", "J", "Q", "K"; empty for any other value.
  static std::string GetCardValueText(Card::Value value);
  // Shows the suit's small and large icon and hides the other six; NONE changes nothing.
  void SetCardSuits(Card::Suit suit);
  // Toggles the hold and plays "HOLD_BUTTON".
  void CardClicked();
  void Flip();
  void Reset();

  bool ShowHold() const { return showHold_; }
  const engine::Ref<engine::SceneObject>& CardObject() const { return cardObject_; }
  const engine::Ref<engine::Button>& cardButton() const { return cardButton_; }
  const engine::Ref<engine::Text>& cardText() const { return cardText_; }

 private:
  void InitializeCardObject();
  void SetTrigger(const char* trigger) const;

  engine::Ref<engine::SceneObject> cardObject_;
  engine::Ref<engine::SceneObject> cardButtonObject_;
  engine::Ref<engine::SceneObject> holdStatus_;
  engine::Ref<engine::SceneObject> cardTextObject_;
  engine::Ref<engine::SceneObject> cardBack_;
  engine::Ref<engine::Text> cardText_;
  engine::Ref<engine::SceneObject> smallSuits_;
  engine::Ref<engine::SceneObject> largeSuits_;
  // Clubs, spades, diamonds, hearts.
  std::array<engine::Ref<engine::SceneObject>, 4> small_;
  std::array<engine::Ref<engine::SceneObject>, 4> large_;
  engine::Ref<engine::Button> cardButton_;
  engine::Ref<engine::Animator> animator_;
  bool showHold_ = false;
};

}  // namespace Game::Scripts::Poker
