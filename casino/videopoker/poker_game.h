#pragma once

#include "casino/videopoker/card_deck.h"
#include "casino/videopoker/hand_evaluator.h"

namespace Game::Scripts {

// The card game: the deck, the player's five-card hand and its evaluator. One is registered for
// the Runtime (Registered<PokerGame>).
class PokerGame {
 public:
  using Hand = Poker::HandEvaluator::Hand;

  // Builds the deck once, makes the evaluator and empties the hand.
  void Initialize();
  // Shuffles six times and fills slots 0 to 4 with the next five cards.
  void Deal();
  // Replaces one hand slot with the deck's next card; a slot outside 0 to 4 is logged and ignored.
  void GetNextCard(int cardIndex);

  Hand& PlayerHand() { return playerHand_; }
  Poker::HandEvaluator& Evaluator() { return handEvaluator_; }
  const Poker::CardDeck& Deck() const { return cardDeck_; }

 private:
  Hand playerHand_{};
  Poker::CardDeck cardDeck_;
  Poker::HandEvaluator handEvaluator_;
};

}  // namespace Game::Scripts
