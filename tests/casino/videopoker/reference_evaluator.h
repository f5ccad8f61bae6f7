#pragma once

#include <algorithm>
#include <array>

#include "casino/videopoker/hand_evaluator.h"

namespace poker_test {

// A straightforward ranking of five cards, written apart from the game's evaluator: count the
// values, look for one suit and for five values in a row (the ace low, or ten to ace).
inline Game::Scripts::Poker::HandEvaluator::CardCombinations ReferenceRank(
    const Game::Scripts::Poker::HandEvaluator::Hand& hand) {
  using Combination = Game::Scripts::Poker::HandEvaluator::CardCombinations;
  std::array<int, 14> counts{};
  bool oneSuit = true;
  for (const auto& card : hand) {
    ++counts[static_cast<std::size_t>(card.value)];
    oneSuit = oneSuit && card.suit == hand[0].suit;
  }
  int pairs = 0;
  int threes = 0;
  int fours = 0;
  bool highPair = false;
  int lowest = 14;
  int highest = 0;
  for (int value = 1; value <= 13; ++value) {
    const int count = counts[static_cast<std::size_t>(value)];
    if (count == 0) continue;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    if (count == 2) {
      ++pairs;
      highPair = highPair || value == 1 || value >= 11;
    }
    threes += count == 3 ? 1 : 0;
    fours += count == 4 ? 1 : 0;
  }
  const bool distinct = pairs == 0 && threes == 0 && fours == 0;
  const bool tenToAce = distinct && counts[1] && counts[10] && counts[11] && counts[12] && counts[13];
  const bool straight = distinct && (highest - lowest == 4 || tenToAce);
  if (oneSuit && tenToAce) return Combination::ROYAL_FLUSH;
  if (oneSuit && straight) return Combination::STRAIGHT_FLUSH;
  if (fours) return Combination::FOUR_OF_A_KIND;
  if (threes && pairs) return Combination::FULL_HOUSE;
  if (oneSuit) return Combination::FLUSH;
  if (straight) return Combination::STRAIGHT;
  if (threes) return Combination::THREE_OF_A_KIND;
  if (pairs == 2) return Combination::TWO_PAIR;
  if (highPair) return Combination::JACKS_OR_BETTER;
  return Combination::NONE;
}

// Calls `visit` with every five-card hand of the 52 cards, each once.
template <class Visit>
void ForEveryHand(Visit&& visit) {
  using Game::Scripts::Poker::Card;
  std::array<Card, 52> deck;
  for (int i = 0; i < 52; ++i) {
    deck[static_cast<std::size_t>(i)] = Card(static_cast<Card::Suit>(i / 13), static_cast<Card::Value>(i % 13 + 1));
  }
  Game::Scripts::Poker::HandEvaluator::Hand hand;
  for (std::size_t a = 0; a < 52; ++a)
    for (std::size_t b = a + 1; b < 52; ++b)
      for (std::size_t c = b + 1; c < 52; ++c)
        for (std::size_t d = c + 1; d < 52; ++d)
          for (std::size_t e = d + 1; e < 52; ++e) {
            hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
            visit(hand);
          }
}

}  // namespace poker_test
