#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "casino/videopoker/card.h"
#include "casino/videopoker/hand_evaluator.h"

namespace poker_test {

using Game::Scripts::Poker::Card;

// A card from its short form: value "A23456789TJQK", then suit "HDCS" ("TC" is the ten of clubs).
inline Card CardOf(std::string_view text) {
  constexpr std::string_view kValues = "A23456789TJQK";
  constexpr std::string_view kSuits = "HDCS";
  const std::size_t value = kValues.find(text.at(0));
  const std::size_t suit = kSuits.find(text.at(1));
  if (value == std::string_view::npos || suit == std::string_view::npos) throw std::invalid_argument(std::string(text));
  return Card(static_cast<Card::Suit>(suit), static_cast<Card::Value>(value + 1));
}

// Five cards from "AH 2D 3C 4S 5H".
inline Game::Scripts::Poker::HandEvaluator::Hand HandOf(std::string_view text) {
  Game::Scripts::Poker::HandEvaluator::Hand hand{};
  for (std::size_t slot = 0; slot < hand.size(); ++slot) hand[slot] = CardOf(text.substr(slot * 3, 2));
  return hand;
}

}  // namespace poker_test
