#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Prints the video poker table's hands as a player sees them: the cards dealt, the cards held
// when the draw begins, the cards drawn, the combination, the win and the credits; and the timed
// bonus pop-up's opening (counting down or ready) and closing. The countdown's minutes and
// seconds follow the wall clock, so they are left out to keep a seeded transcript the same.
class PokerView {
 public:
  explicit PokerView(std::FILE* out) : out_(out) {}

  // After each frame.
  void Observe();

 private:
  enum class Phase { Betting, Dealt, Drawing };

  void ObserveTable();
  void ObserveBonus();
  void Print(std::string_view text) const;

  std::FILE* out_;
  Phase phase_ = Phase::Betting;
  std::string bet_;
  bool bonusOpen_ = false;
};
