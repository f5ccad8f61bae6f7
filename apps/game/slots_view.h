#pragma once

#include <cstdio>
#include <string_view>

#include "casino/slots/slot_records.h"

class WatchedComponents;

// Prints the game scene's machine as a player sees it: each spin's bet, the window it landed on
// (rows top to bottom), its wins, the jackpot counters when one pays, the level and the balance.
class SlotsView {
 public:
  explicit SlotsView(std::FILE* out);

  // After each frame.
  void Observe();

 private:
  void Print(std::string_view text) const;

  std::FILE* out_;
  WatchedComponents& watched_;
  bool present_ = false;
  SlotState state_ = SlotState::ready;
};
