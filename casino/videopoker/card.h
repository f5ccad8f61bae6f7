#pragma once

#include <string_view>

namespace Game::Scripts::Poker {

// One playing card. The ace is the lowest value; there is no value above the king.
class Card {
 public:
  enum class Suit { HEARTS = 0, DIAMONDS = 1, CLUBS = 2, SPADES = 3, NONE = 4 };
  enum class Value {
    ACE = 1,
    TWO = 2,
    THREE = 3,
    FOUR = 4,
    FIVE = 5,
    SIX = 6,
    SEVEN = 7,
    EIGHT = 8,
    NINE = 9,
    TEN = 10,
    JACK = 11,
    QUEEN = 12,
    KING = 13,
  };

  Card() = default;
  Card(Suit cardSuit, Value cardValue) : suit(cardSuit), value(cardValue) {}

  // The card's position (0 to 4) in the hand last evaluated.
  int index = 0;
  Suit suit = Suit::NONE;
  Value value = Value::ACE;

  bool operator==(const Card& other) const { return suit == other.suit && value == other.value; }
};

// "HEARTS" ... "SPADES", "NONE".
std::string_view SuitName(Card::Suit suit);
// "ACE" ... "KING"; the empty text for a value outside 1 to 13.
std::string_view ValueName(Card::Value value);

}  // namespace Game::Scripts::Poker
