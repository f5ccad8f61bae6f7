/*
 * Turns suits and values into their upper-case names by indexing fixed tables, with an empty text
 * for anything outside them.
 */
#include "casino/videopoker/card.h"

#include <array>

namespace Game::Scripts::Poker {

std::string_view SuitName(Card::Suit suit) {
  static constexpr std::array<std::string_view, 5> kNames{"HEARTS", "DIAMONDS", "CLUBS", "SPADES", "NONE"};
  // A negative suit becomes a huge unsigned index, so the single upper bound check rejects it as
  // well.
  const auto slot = static_cast<std::size_t>(suit);
  return slot < kNames.size() ? kNames[slot] : std::string_view();
}

std::string_view ValueName(Card::Value value) {
  static constexpr std::array<std::string_view, 13> kNames{"ACE",   "TWO",  "THREE", "FOUR", "FIVE",  "SIX", "SEVEN",
                                                           "EIGHT", "NINE", "TEN",   "JACK", "QUEEN", "KING"};
  // Values start at 1, so ACE gives slot 0 and KING slot 12.
  const int slot = static_cast<int>(value) - 1;
  return slot >= 0 && slot < 13 ? kNames[static_cast<std::size_t>(slot)] : std::string_view();
}

}  // namespace Game::Scripts::Poker
