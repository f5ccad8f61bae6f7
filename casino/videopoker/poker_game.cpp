/*
 * Moves cards from the deck into the player's five slots, first as a full deal and then one slot
 * at a time for draws. Initialize comes first, since it sets up the deck that both draw from.
 */
#include "casino/videopoker/poker_game.h"

#include "engine/core/log.h"

namespace Game::Scripts {

void PokerGame::Initialize() {
  cardDeck_.Initialize();
  handEvaluator_ = Poker::HandEvaluator();
  playerHand_ = Hand{};
}

void PokerGame::Deal() {
  cardDeck_.Shuffle(6);
  for (Poker::Card& card : playerHand_) card = cardDeck_.GetNextCard();
}

void PokerGame::GetNextCard(int cardIndex) {
  if (cardIndex < 0 || cardIndex >= Poker::HandEvaluator::CARDS_IN_HAND) {
    engine::Log::Error("GetNextCard - Invalid card index parameter: {}", cardIndex);
    return;
  }
  playerHand_[static_cast<std::size_t>(cardIndex)] = cardDeck_.GetNextCard();
}

}  // namespace Game::Scripts
