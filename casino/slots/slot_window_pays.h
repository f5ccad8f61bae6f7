#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "casino/slots/slot_config.h"

// A machine's pay rules over a landed window of symbol indices, announcing nothing: the machine's
// win computation reads its wins through them, and so can anything that weighs a machine's pays
// without spinning it. A window holds numberOfReels × reelHeight indices, reel by reel, each reel
// from the top with its indent rows; -1 where no symbol stands.

// The most reels a line can cross.
inline constexpr std::size_t kMostLineReels = 32;

// The set that takes a line, the reel keys it matched, and its pay per credit of bet per line
// (0 when the line pays nothing).
struct SlotLineMatch {
  int set = 0;
  int matches = 0;
  int pay = 0;
  // Bit k is set when the symbol on reel key k is one of the matches.
  std::uint32_t keys = 0;
};

enum class SlotLineFault { none, rowOutsideReel, missingPay };

// The best paying set of the line whose rows are `positions`, one per reel key; a line that
// crosses more reels than the machine has, or more than kMostLineReels, lies outside the reels.
SlotLineFault BestLineMatch(const SlotConfig& machine, std::span<const int> window, const std::vector<int>& positions,
                            SlotLineMatch& best);

// Window positions, over the evaluated rows of every reel, that hold a member of the set.
int ScatterHits(const SlotConfig& machine, std::span<const int> window, const SetsWrapper& set);
