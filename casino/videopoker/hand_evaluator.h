#pragma once

#include <array>
#include <string_view>

#include "casino/videopoker/card.h"
#include "casino/videopoker/card_positions.h"

namespace Game::Scripts::Poker {

// What one evaluation found. `straight` is five values in a row with the ace low (A-2-3-4-5 to
// 9-10-J-Q-K), `royalStraight` ten to ace; `pair` and `jackPair` (a pair of jacks, queens, kings
// or aces) count exactly two cards of a value, also within two pairs or a full house.
struct HandFlags {
  bool royalStraight = false;
  bool straight = false;
  bool fullHouse = false;
  bool flush = false;
  bool fourOfAKind = false;
  bool threeOfAKind = false;
  bool twoPairs = false;
  bool pair = false;
  bool jackPair = false;
};

// Ranks a five-card hand of Jacks or Better and picks the cards worth holding. The flags describe
// the last hand evaluated until the next evaluation.
class HandEvaluator {
 public:
  static constexpr int CARDS_IN_HAND = 5;
  using Hand = std::array<Card, CARDS_IN_HAND>;

  // Its enumerator names are the keys of the pay table.
  enum class CardCombinations {
    ROYAL_FLUSH = 0,
    STRAIGHT_FLUSH = 1,
    FOUR_OF_A_KIND = 2,
    FULL_HOUSE = 3,
    FLUSH = 4,
    STRAIGHT = 5,
    THREE_OF_A_KIND = 6,
    TWO_PAIR = 7,
    JACKS_OR_BETTER = 8,
    NONE = 9,
  };

  virtual ~HandEvaluator() = default;

  // Writes each card's position into its `index`. `winningCards` gets, by priority: the cards of a
  // three- or four-card flush draw; else those of a three- or four-card run (without a run of
  // five); else the matched cards; a made flush, run of five or ten-to-ace adds every card.
  virtual CardCombinations EvaluateHand(Hand& hand, CardPositions& winningCards);
  // The combination alone, as EvaluateHand answers it: no flags kept, no cards picked.
  static CardCombinations Rank(const Hand& hand);
  // The description of the last evaluation ("ROYAL FLUSH" ... "JACKS OR BETTER", or empty).
  std::string_view GetHandDescription() const;
  void Reset();
  // Evaluates a fixed hand (10 of clubs, jack of diamonds, queen, king and ace of clubs).
  CardCombinations TestHand(CardPositions& winningCards);

  bool HasRoyalStraight() const { return flags_.royalStraight; }
  bool HasStraight() const { return flags_.straight; }
  bool HasFullHouse() const { return flags_.fullHouse; }
  bool HasFlush() const { return flags_.flush; }
  bool HasFourOfAKind() const { return flags_.fourOfAKind; }
  bool HasThreeOfAKind() const { return flags_.threeOfAKind; }
  bool HasTwoPairs() const { return flags_.twoPairs; }
  bool HasPair() const { return flags_.pair; }

 private:
  HandFlags flags_;
  Hand testHand_{};
};

// "ROYAL_FLUSH" ... "NONE": the pay table's key for the combination.
std::string_view CombinationName(HandEvaluator::CardCombinations combination);
// "ROYAL FLUSH" ... "JACKS OR BETTER"; the empty text for NONE.
std::string_view CombinationDescription(HandEvaluator::CardCombinations combination);

}  // namespace Game::Scripts::Poker
