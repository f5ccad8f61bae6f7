#include "casino/videopoker/hand_evaluator.h"

#include <cstddef>

namespace Game::Scripts::Poker {
namespace {

using CardCombinations = HandEvaluator::CardCombinations;

constexpr std::array<std::string_view, 10> kNames{
    "ROYAL_FLUSH", "STRAIGHT_FLUSH",  "FOUR_OF_A_KIND", "FULL_HOUSE",      "FLUSH",
    "STRAIGHT",    "THREE_OF_A_KIND", "TWO_PAIR",       "JACKS_OR_BETTER", "NONE"};
constexpr std::array<std::string_view, 10> kDescriptions{
    "ROYAL FLUSH", "STRAIGHT FLUSH",  "FOUR OF A KIND", "FULL HOUSE",      "FLUSH",
    "STRAIGHT",    "THREE OF A KIND", "TWO PAIRS",      "JACKS OR BETTER", ""};

}  // namespace

std::string_view CombinationName(CardCombinations combination) {
  const auto slot = static_cast<std::size_t>(combination);
  return slot < kNames.size() ? kNames[slot] : std::string_view();
}

std::string_view CombinationDescription(CardCombinations combination) {
  const auto slot = static_cast<std::size_t>(combination);
  return slot < kDescriptions.size() ? kDescriptions[slot] : std::string_view();
}

void HandEvaluator::Reset() {
  hasRoyalStraight_ = hasStraight_ = hasFullHouse_ = hasFlush_ = hasFourOfAKind_ = false;
  hasThreeOfAKind_ = hasTwoPairs_ = hasPair_ = hasJackPair_ = false;
}

CardCombinations HandEvaluator::EvaluateHand(Hand& hand, CardPositions& winningCards) {
  winningCards.clear();
  Reset();

  // Groups by value, indexed by the value itself, with the values in first-appearance order.
  std::array<int, 14> valueCounts{};
  std::array<int, 14> firstPosition{};
  std::array<int, 5> valueOrder{};
  int groups = 0;
  std::array<Card::Suit, 5> suits{};
  std::array<int, 5> suitCounts{};
  int distinctSuits = 0;
  for (int position = 0; position < CARDS_IN_HAND; ++position) {
    Card& card = hand[static_cast<std::size_t>(position)];
    card.index = position;
    const auto value = static_cast<std::size_t>(card.value);
    if (valueCounts[value]++ == 0) {
      valueOrder[static_cast<std::size_t>(groups++)] = static_cast<int>(value);
      firstPosition[value] = position;
    }
    if (suitCounts[static_cast<std::size_t>(card.suit)]++ == 0) {
      suits[static_cast<std::size_t>(distinctSuits++)] = card.suit;
    }
  }

  int pairs = 0;
  for (int group = 0; group < groups; ++group) {
    const int value = valueOrder[static_cast<std::size_t>(group)];
    switch (valueCounts[static_cast<std::size_t>(value)]) {
      case 2:
        hasPair_ = true;
        if (value > static_cast<int>(Card::Value::TEN) || value == static_cast<int>(Card::Value::ACE)) {
          hasJackPair_ = true;
        }
        ++pairs;
        break;
      case 3:
        hasThreeOfAKind_ = true;
        break;
      case 4:
        hasFourOfAKind_ = true;
        break;
      default:
        break;
    }
  }
  hasTwoPairs_ = pairs == 2;

  // One pass over the values in ascending order: the sorted values, and the matched cards.
  std::array<int, 5> sorted{};
  std::size_t filled = 0;
  for (int value = 1; value <= 13; ++value) {
    const int count = valueCounts[static_cast<std::size_t>(value)];
    for (int copy = 0; copy < count; ++copy) sorted[filled++] = value;
    if (count < 2) continue;
    for (int position = 0; position < CARDS_IN_HAND; ++position) {
      if (static_cast<int>(hand[static_cast<std::size_t>(position)].value) == value) winningCards.Include(position);
    }
  }

  // Bit k: the (k+2)th sorted value is one above the (k+1)th.
  unsigned steps = 0;
  for (std::size_t slot = 0; slot < 4; ++slot) steps |= (sorted[slot + 1] == sorted[slot] + 1 ? 1u : 0u) << slot;
  int runFirst = -1;
  int runLast = -1;
  if (steps == 0b1111u) {
    hasStraight_ = true;
    for (int position = 0; position < CARDS_IN_HAND; ++position) winningCards.Include(position);
  } else {
    // The four-card runs first, then the three-card ones, each from the lowest place.
    struct PartialRun {
      unsigned mask;
      int first;
      int last;
    };
    static constexpr std::array<PartialRun, 5> kPartialRuns{
        {{0b0111u, 0, 3}, {0b1110u, 1, 4}, {0b0011u, 0, 2}, {0b0110u, 1, 3}, {0b1100u, 2, 4}}};
    for (const PartialRun& run : kPartialRuns) {
      if ((steps & run.mask) == run.mask) {
        runFirst = run.first;
        runLast = run.last;
        break;
      }
    }
  }
  if (runFirst >= 0) {
    winningCards.clear();
    for (int slot = runFirst; slot <= runLast; ++slot) {
      winningCards.push_back(firstPosition[static_cast<std::size_t>(sorted[static_cast<std::size_t>(slot)])]);
    }
  }

  if (valueCounts[10] > 0 && valueCounts[11] > 0 && valueCounts[12] > 0 && valueCounts[13] > 0 && valueCounts[1] > 0) {
    hasRoyalStraight_ = true;
    for (int position = 0; position < CARDS_IN_HAND; ++position) winningCards.Include(position);
  }

  if (distinctSuits == 1) {
    hasFlush_ = true;
    for (int position = 0; position < CARDS_IN_HAND; ++position) winningCards.Include(position);
  } else if (distinctSuits <= 3) {
    int picked = -1;
    int pickedCount = 2;
    for (int slot = 0; slot < distinctSuits; ++slot) {
      const int count = suitCounts[static_cast<std::size_t>(suits[static_cast<std::size_t>(slot)])];
      if (count > pickedCount) {
        picked = slot;
        pickedCount = count;
      }
    }
    if (picked >= 0) {
      winningCards.clear();
      const Card::Suit suit = suits[static_cast<std::size_t>(picked)];
      for (int position = 0; position < CARDS_IN_HAND; ++position) {
        if (hand[static_cast<std::size_t>(position)].suit == suit) winningCards.push_back(position);
      }
    }
  }

  hasFullHouse_ = hasPair_ && hasThreeOfAKind_;

  if (hasRoyalStraight_ && hasFlush_) return CardCombinations::ROYAL_FLUSH;
  if (hasStraight_ && hasFlush_) return CardCombinations::STRAIGHT_FLUSH;
  if (hasFourOfAKind_) return CardCombinations::FOUR_OF_A_KIND;
  if (hasFullHouse_) return CardCombinations::FULL_HOUSE;
  if (hasFlush_) return CardCombinations::FLUSH;
  if (hasStraight_ || hasRoyalStraight_) return CardCombinations::STRAIGHT;
  if (hasThreeOfAKind_) return CardCombinations::THREE_OF_A_KIND;
  if (hasTwoPairs_) return CardCombinations::TWO_PAIR;
  if (hasJackPair_) return CardCombinations::JACKS_OR_BETTER;
  return CardCombinations::NONE;
}

std::string_view HandEvaluator::GetHandDescription() const {
  if (hasRoyalStraight_ && hasFlush_) return CombinationDescription(CardCombinations::ROYAL_FLUSH);
  if (hasStraight_ && hasFlush_) return CombinationDescription(CardCombinations::STRAIGHT_FLUSH);
  if (hasFourOfAKind_) return CombinationDescription(CardCombinations::FOUR_OF_A_KIND);
  if (hasFullHouse_) return CombinationDescription(CardCombinations::FULL_HOUSE);
  if (hasFlush_) return CombinationDescription(CardCombinations::FLUSH);
  if (hasRoyalStraight_ || hasStraight_) return CombinationDescription(CardCombinations::STRAIGHT);
  if (hasThreeOfAKind_) return CombinationDescription(CardCombinations::THREE_OF_A_KIND);
  if (hasTwoPairs_) return CombinationDescription(CardCombinations::TWO_PAIR);
  if (hasJackPair_) return CombinationDescription(CardCombinations::JACKS_OR_BETTER);
  return CombinationDescription(CardCombinations::NONE);
}

CardCombinations HandEvaluator::TestHand(CardPositions& winningCards) {
  testHand_ = {Card(Card::Suit::CLUBS, Card::Value::TEN), Card(Card::Suit::DIAMONDS, Card::Value::JACK),
               Card(Card::Suit::CLUBS, Card::Value::QUEEN), Card(Card::Suit::CLUBS, Card::Value::KING),
               Card(Card::Suit::CLUBS, Card::Value::ACE)};
  return EvaluateHand(testHand_, winningCards);
}

}  // namespace Game::Scripts::Poker
