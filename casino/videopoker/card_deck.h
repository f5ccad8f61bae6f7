#pragma once

#include <vector>

#include "casino/videopoker/card.h"

namespace Game::Scripts::Poker {

// The 52 cards. Shuffles start from the order the previous one left; the deck is never rebuilt
// between deals.
class CardDeck {
 public:
  // Hearts, diamonds, clubs, spades; ace to king within each.
  void Initialize();
  // Each pass draws from a fresh generator (engine::RandomSource::FromEntropy), so passes made in
  // the same instant differ and a seeded session deals the same cards.
  void Shuffle(int shuffleCount);
  // The card at the deal position, which then moves on. Asserts that the deck is not exhausted.
  Card GetNextCard();

  const std::vector<Card>& cards() const { return cards_; }
  int cardIndex() const { return cardIndex_; }

 private:
  std::vector<Card> cards_;
  int cardIndex_ = 0;
};

}  // namespace Game::Scripts::Poker
