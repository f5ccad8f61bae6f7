#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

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

// The cards to hold, step by step as the game's rules state them, written apart from the game's
// evaluator: the matched cards; a run of five adds every card, a run of four or three (from the
// lowest place) replaces them with its first card of each value; ten to ace adds every card; one
// suit adds every card, a suit held three or four times replaces them with its cards.
inline Game::Scripts::Poker::CardPositions ReferenceHolds(const Game::Scripts::Poker::HandEvaluator::Hand& hand) {
  Game::Scripts::Poker::CardPositions held;
  const auto valueAt = [&](int position) { return static_cast<int>(hand[static_cast<std::size_t>(position)].value); };
  const auto holdEvery = [&] {
    for (int position = 0; position < 5; ++position) held.Include(position);
  };
  for (int value = 1; value <= 13; ++value) {
    int count = 0;
    for (int position = 0; position < 5; ++position) count += valueAt(position) == value ? 1 : 0;
    for (int position = 0; position < 5 && count > 1; ++position) {
      if (valueAt(position) == value) held.Include(position);
    }
  }
  std::array<int, 5> sorted{};
  for (int position = 0; position < 5; ++position) sorted[static_cast<std::size_t>(position)] = valueAt(position);
  std::sort(sorted.begin(), sorted.end());
  const auto isRun = [&](std::size_t first, std::size_t last) {
    for (std::size_t slot = first; slot < last; ++slot) {
      if (sorted[slot + 1] != sorted[slot] + 1) return false;
    }
    return true;
  };
  if (isRun(0, 4)) {
    holdEvery();
  } else {
    const std::array<std::pair<std::size_t, std::size_t>, 5> partialRuns{{{0, 3}, {1, 4}, {0, 2}, {1, 3}, {2, 4}}};
    for (const auto& [first, last] : partialRuns) {
      if (!isRun(first, last)) continue;
      held.clear();
      for (std::size_t slot = first; slot <= last; ++slot) {
        int position = 0;
        while (valueAt(position) != sorted[slot]) ++position;
        held.push_back(position);
      }
      break;
    }
  }
  const auto holds = [&](int value) { return std::find(sorted.begin(), sorted.end(), value) != sorted.end(); };
  if (holds(10) && holds(11) && holds(12) && holds(13) && holds(1)) holdEvery();
  std::array<int, 5> suitCounts{};
  for (const auto& card : hand) ++suitCounts[static_cast<std::size_t>(card.suit)];
  for (std::size_t suit = 0; suit < suitCounts.size(); ++suit) {
    if (suitCounts[suit] == 5) holdEvery();
    if (suitCounts[suit] == 3 || suitCounts[suit] == 4) {
      held.clear();
      for (int position = 0; position < 5; ++position) {
        if (static_cast<std::size_t>(hand[static_cast<std::size_t>(position)].suit) == suit) held.push_back(position);
      }
    }
  }
  return held;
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
