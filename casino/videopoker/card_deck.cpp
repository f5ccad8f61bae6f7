/*
 * Builds the deck, shuffles it in place and deals from it by moving a position forward. Initialize
 * must run before dealing, and only Shuffle returns the position to the start.
 */
#include "casino/videopoker/card_deck.h"

#include <utility>

#include "engine/core/assert.h"
#include "engine/math/random.h"

namespace Game::Scripts::Poker {

void CardDeck::Initialize() {
  cards_.clear();
  cards_.reserve(52);
  for (const Card::Suit suit : {Card::Suit::HEARTS, Card::Suit::DIAMONDS, Card::Suit::CLUBS, Card::Suit::SPADES}) {
    for (int value = 1; value <= 13; ++value) cards_.emplace_back(suit, static_cast<Card::Value>(value));
  }
}

void CardDeck::Shuffle(int shuffleCount) {
  cardIndex_ = 0;
  for (int pass = 0; pass < shuffleCount; ++pass) {
    engine::RandomSource random = engine::RandomSource::FromEntropy();
    // With 52 cards the first step fills slot 51 from the whole deck, the next fills slot 50 from
    // the 51 cards left, and so on down, so a settled card is not moved again in the same pass.
    for (int i = static_cast<int>(cards_.size()); i >= 1; --i) {
      const int j = random.Range(0, i);
      std::swap(cards_[static_cast<std::size_t>(j)], cards_[static_cast<std::size_t>(i - 1)]);
    }
  }
}

Card CardDeck::GetNextCard() {
  ENGINE_ASSERT(cardIndex_ < static_cast<int>(cards_.size()), "the deck has no card left to deal");
  return cards_[static_cast<std::size_t>(cardIndex_++)];
}

}  // namespace Game::Scripts::Poker
