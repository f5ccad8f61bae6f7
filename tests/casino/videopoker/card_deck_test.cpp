/*
 * Checks the deck's starting order, its shuffles and the hands dealt from it. One test works on a
 * bare deck; the others go through a PokerGame, initialized before its first deal, and compare the
 * hand with the deck's cards. Repeatability is tested by starting a new session with a chosen seed
 * before the game is built.
 */
#include "casino/videopoker/card_deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "casino/videopoker/poker_game.h"
#include "engine/math/session_seed.h"
#include "tests/support/engine_test.h"

namespace {

using Game::Scripts::PokerGame;
using Game::Scripts::Poker::Card;
using Game::Scripts::Poker::CardDeck;

class CardDeckTest : public test_support::EngineTest {};

// Sorts a copy into the order of a fresh deck, so a shuffled deck compares equal to it only if no
// card was lost or doubled.
std::vector<Card> Sorted(std::vector<Card> cards) {
  std::sort(cards.begin(), cards.end(),
            [](const Card& a, const Card& b) { return std::pair(a.suit, a.value) < std::pair(b.suit, b.value); });
  return cards;
}

TEST_F(CardDeckTest, AFreshDeckIsInSuitThenValueOrderAndShufflesKeepTheSameCards) {
  CardDeck deck;
  deck.Initialize();
  ASSERT_EQ(deck.cards().size(), 52u);
  for (int i = 0; i < 52; ++i) {
    // Card 14, for example, has suit 14 / 13 = 1 and value 14 % 13 + 1 = 2.
    EXPECT_EQ(deck.cards()[static_cast<std::size_t>(i)],
              Card(static_cast<Card::Suit>(i / 13), static_cast<Card::Value>(i % 13 + 1)))
        << "card " << i;
  }
  const std::vector<Card> fresh = deck.cards();

  for (const int passes : {1, 6, 40}) {
    deck.Shuffle(passes);
    EXPECT_EQ(deck.cardIndex(), 0);
    EXPECT_EQ(Sorted(deck.cards()), fresh) << passes << " passes";
  }
}

TEST_F(CardDeckTest, DealsInTheSameInstantDifferAndTheDrawGoesOnFromTheDeal) {
  PokerGame game;
  game.Initialize();
  game.Deal();
  const std::vector<Card> first = game.Deck().cards();
  const PokerGame::Hand firstHand = game.PlayerHand();
  game.Deal();

  EXPECT_NE(game.Deck().cards(), first) << "each pass takes a freshly seeded generator";
  EXPECT_NE(game.PlayerHand(), firstHand);
  for (std::size_t slot = 0; slot < 5; ++slot) EXPECT_EQ(game.PlayerHand()[slot], game.Deck().cards()[slot]);
  // The deal used deck cards 0 to 4, so the next one is card 5, whichever slot it goes into.
  game.GetNextCard(2);
  EXPECT_EQ(game.PlayerHand()[2], game.Deck().cards()[5]);
}

TEST_F(CardDeckTest, TwoSessionsWithOneSeedDealTheSameCards) {
  const auto dealtInASession = [this](std::uint32_t seed) {
    // The restart comes before the seed, so each call begins a new session instead of going on
    // from the last one.
    RestartRuntime();
    engine::SessionSeed::Set(seed);
    PokerGame game;
    game.Initialize();
    std::vector<PokerGame::Hand> hands;
    for (int deal = 0; deal < 3; ++deal) {
      game.Deal();
      hands.push_back(game.PlayerHand());
    }
    return hands;
  };

  EXPECT_EQ(dealtInASession(77), dealtInASession(77));
  EXPECT_NE(dealtInASession(77), dealtInASession(78));
}

TEST_F(CardDeckTest, DrawingIntoASlotOutsideTheHandIsLoggedAndChangesNothing) {
  PokerGame game;
  game.Initialize();
  game.Deal();
  const PokerGame::Hand hand = game.PlayerHand();
  // Slots run from 0 to 4: 5 is the first past the end, -1 the first before the start.
  game.GetNextCard(5);
  game.GetNextCard(-1);

  EXPECT_EQ(game.PlayerHand(), hand);
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"GetNextCard - Invalid card index parameter: 5",
                                                    "GetNextCard - Invalid card index parameter: -1"}));
}

}  // namespace
