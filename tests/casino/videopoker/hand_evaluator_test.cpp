/*
 * Checks the hand evaluator with chosen hands, with its own self-check hand and against a
 * separately written ranking of every five-card hand. An evaluation returns the combination and
 * fills in the positions worth holding. The two follow different rules, so the held cards need not
 * be the ones that pay. One evaluator serves many hands in a row, so anything left over from an
 * earlier hand would show up as a mismatch.
 */
#include "casino/videopoker/hand_evaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/casino/videopoker/poker_cards.h"
#include "tests/casino/videopoker/reference_evaluator.h"
#include "tests/support/engine_test.h"

namespace {

using Game::Scripts::Poker::CardPositions;
using Game::Scripts::Poker::HandEvaluator;
using Combination = HandEvaluator::CardCombinations;

class HandEvaluatorTest : public test_support::EngineTest {};

// "<value><suit>" for each card, the value 1 to 13 and the suit 0 to 3.
std::vector<std::string> CardsOf(const HandEvaluator::Hand& hand) {
  std::vector<std::string> cards;
  for (const auto& card : hand) {
    // The king of clubs becomes "13/2"; this text is used to name a hand in a failure message.
    cards.push_back(std::to_string(static_cast<int>(card.value)) + "/" + std::to_string(static_cast<int>(card.suit)));
  }
  return cards;
}

TEST_F(HandEvaluatorTest, RanksHandsAndPicksTheCardsWorthHolding) {
  struct Case {
    const char* label;
    const char* hand;
    Combination expected;
    CardPositions winning;
    const char* description;
  };
  // Later steps override earlier ones in the holds: a partial run replaces matched cards, and
  // three or four cards of one suit replace whatever was held. So 5H 6H 7H 8D 9C ranks as a
  // straight yet holds only its hearts, positions 0 to 2, and KH KD 3C 4S 5H ranks by its kings
  // yet holds 2, 3 and 4.
  const Case cases[] = {
      {"ace-low run of mixed suits", "AH 2D 3C 4S 5H", Combination::STRAIGHT, {0, 1, 2, 3, 4}, "STRAIGHT"},
      {"ten to ace of mixed suits", "TH JD QC KS AH", Combination::STRAIGHT, {0, 1, 2, 3, 4}, "STRAIGHT"},
      {"ten to ace of one suit", "TS JS QS KS AS", Combination::ROYAL_FLUSH, {0, 1, 2, 3, 4}, "ROYAL FLUSH"},
      {"nine to king of one suit", "9H TH JH QH KH", Combination::STRAIGHT_FLUSH, {0, 1, 2, 3, 4}, "STRAIGHT FLUSH"},
      {"the ace does not wrap round", "JH QD KC AS 2H", Combination::NONE, {0, 1, 2}, ""},
      {"a pair of jacks", "JH JD 3C 8S KH", Combination::JACKS_OR_BETTER, {0, 1}, "JACKS OR BETTER"},
      {"a pair of queens", "QH 4D QC 8S 2H", Combination::JACKS_OR_BETTER, {0, 2}, "JACKS OR BETTER"},
      {"a pair of kings", "3H KD 8C KS 6H", Combination::JACKS_OR_BETTER, {1, 3}, "JACKS OR BETTER"},
      {"a pair of aces", "AH 3D AC 8S KH", Combination::JACKS_OR_BETTER, {0, 2}, "JACKS OR BETTER"},
      {"a pair of tens", "TH TD 3C 8S KH", Combination::NONE, {0, 1}, ""},
      {"two low pairs", "3H 3D 8C 8S KH", Combination::TWO_PAIR, {0, 1, 2, 3}, "TWO PAIRS"},
      {"three and a pair", "3H 3D 3C 8S 8H", Combination::FULL_HOUSE, {0, 1, 2, 3, 4}, "FULL HOUSE"},
      {"four of a kind", "9H 9D 9C 9S 2H", Combination::FOUR_OF_A_KIND, {0, 1, 2, 3}, "FOUR OF A KIND"},
      {"a run of three replaces the kings",
       "KH KD 3C 4S 5H",
       Combination::JACKS_OR_BETTER,
       {2, 3, 4},
       "JACKS OR BETTER"},
      {"three hearts replace the kings", "KH KD KC 2H 7H", Combination::THREE_OF_A_KIND, {0, 3, 4}, "THREE OF A KIND"},
      {"three suited cards replace the run", "5H 6H 7H 8D 9C", Combination::STRAIGHT, {0, 1, 2}, "STRAIGHT"},
      {"equal values break a run", "2H 3D 3C 4S 5H", Combination::NONE, {1, 3, 4}, ""},
  };
  HandEvaluator evaluator;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    HandEvaluator::Hand hand = poker_test::HandOf(test.hand);
    // Starts with a stray position, which must be cleared by the evaluation; otherwise the 4 would
    // stay in results such as {0, 1}.
    CardPositions winning{4};
    EXPECT_EQ(evaluator.EvaluateHand(hand, winning), test.expected);
    EXPECT_EQ(winning, test.winning);
    EXPECT_EQ(evaluator.GetHandDescription(), test.description);
    // After an evaluation each card's index is the slot it lies in, even when the values were
    // dealt out of order.
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(hand[static_cast<std::size_t>(slot)].index, slot);
  }
}

TEST_F(HandEvaluatorTest, TheSelfCheckHandIsARunWithItsFourClubsHeld) {
  HandEvaluator evaluator;
  CardPositions winning;
  // This run goes from ten to ace, so it sets the royal straight flag and not the plain one,
  // though it ranks as a straight. The run alone would hold all five cards; the four clubs replace
  // that and leave out position 1.
  EXPECT_EQ(evaluator.TestHand(winning), Combination::STRAIGHT);
  EXPECT_EQ(winning, (CardPositions{0, 2, 3, 4}));
  EXPECT_TRUE(evaluator.HasRoyalStraight());
  EXPECT_FALSE(evaluator.HasStraight());
  EXPECT_FALSE(evaluator.HasFlush());

  // Clears both the flags and the description left by the last hand.
  evaluator.Reset();
  EXPECT_FALSE(evaluator.HasRoyalStraight());
  EXPECT_EQ(evaluator.GetHandDescription(), "");
}

TEST_F(HandEvaluatorTest, EveryHandAgreesWithAStraightforwardRankingItsDescriptionAndItsHolds) {
  HandEvaluator evaluator;
  std::array<int, 10> totals{};
  std::array<int, 10> referenceTotals{};
  int disagreements = 0;
  int wrongRanks = 0;
  int wrongDescriptions = 0;
  int wrongHolds = 0;
  poker_test::ForEveryHand([&](HandEvaluator::Hand& hand) {
    const Combination reference = poker_test::ReferenceRank(hand);
    CardPositions winning;
    const Combination result = evaluator.EvaluateHand(hand, winning);
    ++totals[static_cast<std::size_t>(result)];
    ++referenceTotals[static_cast<std::size_t>(reference)];
    // The count rises only on a mismatch and goes on past 5, but just the first five are reported,
    // since one broken rule could fail on thousands of hands.
    if (result != reference && ++disagreements <= 5) ADD_FAILURE() << "hand ranked " << static_cast<int>(result);
    // The static ranking needs no evaluator and must give the same answer as the full evaluation.
    if (HandEvaluator::Rank(hand) != result) ++wrongRanks;
    if (evaluator.GetHandDescription() != Game::Scripts::Poker::CombinationDescription(result)) ++wrongDescriptions;
    if (winning != poker_test::ReferenceHolds(hand) && ++wrongHolds <= 5) {
      ADD_FAILURE() << "the holds of " << ::testing::PrintToString(CardsOf(hand)) << " are "
                    << ::testing::PrintToString(std::vector<int>(winning.begin(), winning.end()));
    }
  });

  EXPECT_EQ(totals, referenceTotals);
  // Indexed by combination, from the royal flush at 0 to no win at 9. The counts add up to
  // 2598960, the number of ways to choose 5 cards from 52. Four of a kind, for instance, has 13
  // values times 48 fifth cards = 624. This fixed list also catches a mistake shared by both
  // rankings.
  EXPECT_EQ(totals, (std::array<int, 10>{4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920, 2062860}));
  EXPECT_EQ(wrongRanks, 0);
  EXPECT_EQ(wrongDescriptions, 0);
  EXPECT_EQ(wrongHolds, 0);
}

}  // namespace
