#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "casino/slots/slot_config.h"

namespace slot_odds {

// What a machine pays in the long run for each credit bet, from its own reel weights, clamps,
// sets and lines, evaluated by the machine's own pay rules.
struct ExpectedPays {
  // The average pay of one played line, per credit of bet per line.
  double line = 0.0;
  // The average scatter pay of a spin, per credit of bet per line, whatever the lines played.
  double scatter = 0.0;
  // The average credits a spin takes from pays that its bet does not scale (jackpot counters).
  double fixedCredits = 0.0;

  // Paid over bet at that number of lines and bet per line.
  double ReturnAt(int lines, int betPerLine) const { return line + (scatter + fixedCredits / betPerLine) / lines; }
};

// Credits paid in place of a scatter set's own pay for that many hits, or none to keep its pay.
using FixedPay = std::function<std::optional<double>(const std::string& setName, int hits)>;

struct ReturnComputation {
  ExpectedPays pays;
  // Why the machine cannot be computed exactly; empty when it was.
  std::string refusal;
};

// Computes the averages exactly, without spinning: a reel draws each new symbol by weight,
// refusing one that its clamp per reel already holds among the other symbols of the reel's list,
// so a reel's window is the stationary state of a small chain over where its clamped symbols
// stand; the reels draw independently of one another. Machines whose reels depend on one another
// or on their own history otherwise (chains, a total clamp that can bind) are refused, as is a
// reachable configuration error (a line or scatter without a pay for what it can show).
ReturnComputation ComputeReturn(const SlotConfig& machine, const FixedPay& fixedPay = {});

// The most hits each set can show in one window, by set index (0 for a set that is no scatter):
// a member clamped per reel shows at most its clamp on a reel and at most its total clamp in all.
std::vector<int> MostScatterHits(const SlotConfig& machine);

}  // namespace slot_odds
