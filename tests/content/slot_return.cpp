/*
 * Works out a slot machine's average pays from probabilities instead of spins. ComputeReturn first
 * turns away machines whose reels are not independent, then builds a ReelOdds for each reel from
 * the settled chain of its symbol lists. The line pay uses the chance of each symbol at one
 * position, while the scatter pays need whole windows, because clamped symbols in a window depend
 * on each other. A refusal text found at any stage ends the work, and the pays count only while it
 * is empty. MostScatterHits stands apart and bounds the hits by counting, without any chances.
 */
#include "tests/content/slot_return.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

#include "casino/slots/slot_lookup.h"
#include "casino/slots/slot_window_pays.h"

namespace slot_odds {
namespace {

// Stands, in a reel's pattern, for any symbol that no clamp watches.
constexpr int kOther = -1;
// Bounds the loop in SettledLists, which normally leaves earlier through kSettled.
constexpr int kMostSteps = 100000;
// The chain is settled when a step moves less than this much chance in all.
constexpr double kSettled = 1e-13;

using Pattern = std::vector<int>;
using Odds = std::map<Pattern, double>;

bool IsMember(const SetsWrapper& set, int symbol) {
  return std::ranges::find(set.symbols, symbol) != set.symbols.end();
}

// A symbol past the end of symbolInfo gets the default info. That object is static so the returned
// reference stays valid after the call.
const SlotSymbolInfo& InfoOf(const SlotConfig& machine, std::size_t symbol) {
  static const SlotSymbolInfo plain;
  return symbol < machine.symbolInfo.size() ? machine.symbolInfo[symbol] : plain;
}

// The symbol's weight on reel key `reel`, as the reel reads it when it spins; an inactive symbol
// is always drawn again, which is the same as weighing nothing.
int WeightOn(const SlotConfig& machine, std::size_t symbol, int reel) {
  const SlotSymbolInfo& info = InfoOf(machine, symbol);
  if (!info.active) return 0;
  // Without per-reel weights one frequency serves all reels. With them, a reel missing from the
  // symbol's list weighs 0, so the symbol never lands there.
  if (!info.perReelFrequency) return machine.symbolFrequencies[symbol];
  const bool held = symbol < machine.reelFrequencies.size() && SlotHolds(machine.reelFrequencies[symbol].freq, reel);
  return held ? machine.reelFrequencies[symbol].freq[static_cast<std::size_t>(reel)] : 0;
}

// One reel's long-run drawing.
struct ReelOdds {
  std::vector<int> weights;
  std::vector<int> clamps;
  // The summed weight of the unclamped symbols. It is a divisor in otherShare and keeps the total
  // in draws above zero, so neither may be used while it is 0.
  int otherWeight = 0;
  // The window's rows from the top, clamped symbols by index and the others as kOther.
  Odds windows;
  // The chance of each symbol at any one position.
  std::vector<double> position;

  // A clamped symbol of weight 0 counts as unclamped, which adds nothing to otherWeight and keeps
  // the patterns fewer.
  bool clamped(std::size_t symbol) const { return clamps[symbol] > 0 && weights[symbol] > 0; }
  // The chance of an unclamped symbol where the pattern says kOther.
  double otherShare(std::size_t symbol) const {
    return clamped(symbol) ? 0.0 : static_cast<double>(weights[symbol]) / otherWeight;
  }

  // The draws that can follow a list holding `held`, each with its chance.
  std::vector<std::pair<int, double>> draws(const Pattern& held) const {
    // Leaving a symbol at its clamp out of the total has the same effect as drawing again until
    // another comes. With apples weighing 3 and stars 1, clamped to one, a list without a star
    // gives 3/4 and 1/4; a list holding one gives kOther the whole chance.
    double total = otherWeight;
    for (std::size_t symbol = 0; symbol < weights.size(); ++symbol) {
      if (clamped(symbol) && std::ranges::count(held, static_cast<int>(symbol)) < clamps[symbol]) {
        total += weights[symbol];
      }
    }
    std::vector<std::pair<int, double>> result{{kOther, otherWeight / total}};
    for (std::size_t symbol = 0; symbol < weights.size(); ++symbol) {
      if (clamped(symbol) && std::ranges::count(held, static_cast<int>(symbol)) < clamps[symbol]) {
        result.emplace_back(static_cast<int>(symbol), weights[symbol] / total);
      }
    }
    return result;
  }
};

// While a reel spins, each step drops its bottom symbol and draws a new top one against the
// other reelHeight - 1 it holds; the lists those hold settle into the chain's stationary state.
Odds SettledLists(const ReelOdds& reel, int held) {
  // A list of nothing but kOther breaks no clamp, so it is a valid state to start from.
  Odds odds{{Pattern(static_cast<std::size_t>(held), kOther), 1.0}};
  for (int step = 0; step < kMostSteps; ++step) {
    Odds next;
    for (const auto& [pattern, chance] : odds) {
      for (const auto& [symbol, p] : reel.draws(pattern)) {
        // The front of a pattern is the top of the reel: {-1, 1, -1, -1} with kOther drawn becomes
        // {-1, -1, 1, -1}. Different patterns can end in the same one, so their chances are added.
        Pattern moved(pattern);
        moved.pop_back();
        moved.insert(moved.begin(), symbol);
        next[moved] += chance * p;
      }
    }
    double change = 0.0;
    for (const auto& [pattern, chance] : next) {
      const auto before = odds.find(pattern);
      change += std::abs(chance - (before == odds.end() ? 0.0 : before->second));
    }
    odds = std::move(next);
    if (change < kSettled) break;
  }
  return odds;
}

ReelOdds ReelAt(const SlotConfig& machine, int reel) {
  ReelOdds odds;
  for (std::size_t symbol = 0; symbol < machine.symbolFrequencies.size(); ++symbol) {
    odds.weights.push_back(WeightOn(machine, symbol, reel));
    odds.clamps.push_back(InfoOf(machine, symbol).clampPerReel);
    // clamped() reads both vectors at this index, so the weight and the clamp must be pushed
    // before it is asked.
    if (!odds.clamped(symbol)) odds.otherWeight += odds.weights.back();
  }
  // The windows and positions stay empty here; ComputeReturn sees the zero weight and refuses the
  // machine.
  if (odds.otherWeight <= 0) return odds;
  odds.position.assign(odds.weights.size(), 0.0);
  for (const auto& [held, chance] : SettledLists(odds, machine.reelHeight - 1)) {
    for (const auto& [symbol, p] : odds.draws(held)) {
      Pattern list{symbol};
      list.insert(list.end(), held.begin(), held.end());
      const auto top = list.begin() + machine.reelIndent;
      // The hidden rows at both ends are cut off: a list of 5 with an indent of 1 leaves its
      // middle three. Lists that differ only in hidden rows add up to one window.
      odds.windows[Pattern(top, list.end() - machine.reelIndent)] += chance * p;
      if (symbol != kOther) {
        // Counting the new top symbol is enough, since in the settled state it stands for any
        // position. For a star clamped to one in a list of five, the other four lack a star with
        // chance 1/2, and 1/2 × 1/4 gives 1/8.
        odds.position[static_cast<std::size_t>(symbol)] += chance * p;
        continue;
      }
      for (std::size_t other = 0; other < odds.weights.size(); ++other) {
        odds.position[other] += chance * p * odds.otherShare(other);
      }
    }
  }
  return odds;
}

// Gives the first reason found, or an empty string. Later code relies on these checks: LinePay
// takes the first line and indexes its window by the line's rows without testing them again.
std::string Refusal(const SlotConfig& machine) {
  if (machine.lines.empty()) return "the machine has no line";
  if (machine.reelHeight <= 2 * machine.reelIndent) return "the machine has no window";
  for (std::size_t symbol = 0; symbol < machine.symbolFrequencies.size(); ++symbol) {
    const SlotSymbolInfo& info = InfoOf(machine, symbol);
    if (symbol >= machine.symbolPrefabs.size() || !machine.symbolPrefabs[symbol]) {
      return "symbol " + std::to_string(symbol) + " has no template";
    }
    if (info.linked) return "symbol " + std::to_string(symbol) + " is drawn in a chain";
    // The most of this symbol that all reels could hold at once, hidden rows included. With three
    // reels and a clamp of one it is 3, so a total clamp of 3 never binds, while 2 would make one
    // reel depend on the others.
    const int mostHeld = machine.numberOfReels * std::min(info.clampPerReel, machine.reelHeight);
    if (info.clampPerReel > 0 && info.clampTotal > 0 && info.clampTotal < mostHeld) {
      return "the total clamp of symbol " + std::to_string(symbol) + " ties the reels together";
    }
  }
  for (const LinesWrapper& line : machine.lines) {
    if (static_cast<int>(line.positions.size()) > machine.numberOfReels ||
        std::ranges::any_of(line.positions, [&](int row) { return row < 0 || row >= machine.reelHeight; })) {
      return "a line lies outside the reels";
    }
  }
  return {};
}

// Every line meets each reel once, the reels draw independently and every position of a reel
// holds each symbol as often as any other, so every line pays the same on average: the first is
// walked through every combination of its symbols.
double LinePay(const SlotConfig& machine, const std::vector<ReelOdds>& reels, std::string& refusal) {
  const std::vector<int>& rows = machine.lines.front().positions;
  const auto height = static_cast<std::size_t>(machine.reelHeight);
  // One flat list, reel after reel, with reelHeight cells each. Cells off the line stay -1, and
  // the walk rewrites the line's own cells before each look, so nothing needs resetting.
  std::vector<int> window(reels.size() * height, -1);
  SlotWindowPays pays;
  pays.Read(machine);
  SlotLineMatch best;
  double sum = 0.0;
  const auto walk = [&](const auto& self, std::size_t key, double chance) -> void {
    if (!refusal.empty()) return;
    if (key == rows.size()) {
      pays.Look(window);
      if (pays.BestLineMatch(rows, best) != SlotLineFault::none) {
        refusal = "a line can show matches its set has no pay for";
      }
      sum += chance * best.pay;
      return;
    }
    const std::vector<double>& position = reels[key].position;
    for (std::size_t symbol = 0; symbol < position.size(); ++symbol) {
      // Besides saving work, this keeps a combination that cannot occur from causing a refusal.
      if (position[symbol] <= 0.0) continue;
      window[key * height + static_cast<std::size_t>(rows[key])] = static_cast<int>(symbol);
      self(self, key + 1, chance * position[symbol]);
    }
  };
  walk(walk, 0, 1.0);
  return sum;
}

double Binomial(int n, int k, double p) {
  double ways = 1.0;
  // Each step turns one binomial coefficient into the next: for n = 5 and k = 2, ways goes 1, 5,
  // 10.
  for (int i = 0; i < k; ++i) ways = ways * (n - i) / (i + 1);
  return ways * std::pow(p, k) * std::pow(1.0 - p, n - k);
}

// The chance of each number of the set's hits in the whole window.
std::vector<double> HitOdds(const SetsWrapper& set, const std::vector<ReelOdds>& reels) {
  std::vector<double> total{1.0};
  for (const ReelOdds& reel : reels) {
    // The chance that a kOther cell holds a member of the set. Clamped members add 0 here because
    // the pattern names them and they are counted as shown.
    double memberShare = 0.0;
    for (std::size_t symbol = 0; symbol < reel.weights.size(); ++symbol) {
      if (IsMember(set, static_cast<int>(symbol))) memberShare += reel.otherShare(symbol);
    }
    std::vector<double> onReel;
    for (const auto& [window, chance] : reel.windows) {
      const auto shown =
          static_cast<int>(std::ranges::count_if(window, [&](int symbol) { return IsMember(set, symbol); }));
      const auto others = static_cast<int>(std::ranges::count(window, kOther));
      onReel.resize(std::max(onReel.size(), window.size() + 1), 0.0);
      for (int k = 0; k <= others; ++k)
        onReel[static_cast<std::size_t>(shown + k)] += chance * Binomial(others, k, memberShare);
    }
    // Adds the independent reel by summing over all splits of the hits. With three-row windows the
    // list grows from 1 to 4, 7 and 10 entries, the last for 0 to 9 hits.
    std::vector<double> next(total.size() + onReel.size() - 1, 0.0);
    for (std::size_t a = 0; a < total.size(); ++a) {
      for (std::size_t b = 0; b < onReel.size(); ++b) next[a + b] += total[a] * onReel[b];
    }
    total = std::move(next);
  }
  return total;
}

}  // namespace

ReturnComputation ComputeReturn(const SlotConfig& machine, const FixedPay& fixedPay) {
  ReturnComputation result;
  result.refusal = Refusal(machine);
  if (!result.refusal.empty()) return result;
  std::vector<ReelOdds> reels;
  for (int reel = 0; reel < machine.numberOfReels; ++reel) {
    reels.push_back(ReelAt(machine, reel));
    if (reels.back().otherWeight <= 0) {
      result.refusal = "every symbol of reel " + std::to_string(reel) + " is clamped";
      return result;
    }
  }
  result.pays.line = LinePay(machine, reels, result.refusal);
  // The condition also skips the scatter sets when LinePay has refused.
  for (std::size_t setIndex = 0; setIndex < machine.symbolSets.size() && result.refusal.empty(); ++setIndex) {
    const SetsWrapper& set = machine.symbolSets[setIndex];
    if (set.typeofSet != SetsType::scatter) continue;
    const std::vector<int> none;
    const std::vector<int>& pays =
        SlotHolds(machine.setPays, static_cast<int>(setIndex)) ? machine.setPays[setIndex].pays : none;
    const std::string name =
        SlotHolds(machine.symbolSetNames, static_cast<int>(setIndex)) ? machine.symbolSetNames[setIndex] : "";
    const std::vector<double> odds = HitOdds(set, reels);
    for (std::size_t hits = 1; hits < odds.size(); ++hits) {
      if (odds[hits] <= 0.0) continue;
      // Tested before the fixed pay is asked for, so a fixed pay does not make up for a missing
      // entry in the set's own pays. Three hits read pays[2].
      if (hits > pays.size()) {
        result.refusal = "the scatter set " + name + " can show " + std::to_string(hits) + " hits";
        break;
      }
      const std::optional<double> fixed = fixedPay ? fixedPay(name, static_cast<int>(hits)) : std::nullopt;
      if (fixed) {
        // Kept apart from the scaled pays because ReturnAt divides these credits by the bet per
        // line.
        result.pays.fixedCredits += odds[hits] * *fixed;
      } else {
        result.pays.scatter += odds[hits] * pays[hits - 1];
      }
    }
  }
  return result;
}

// Takes the smaller of two bounds, one from the rows of each reel and one from the total clamps.
// It does not call Refusal, so it also answers for machines that ComputeReturn turns down.
std::vector<int> MostScatterHits(const SlotConfig& machine) {
  const int rows = std::max(machine.reelHeight - 2 * machine.reelIndent, 0);
  std::vector<int> most(machine.symbolSets.size(), 0);
  for (std::size_t setIndex = 0; setIndex < machine.symbolSets.size(); ++setIndex) {
    const SetsWrapper& set = machine.symbolSets[setIndex];
    if (set.typeofSet != SetsType::scatter) continue;
    int byReels = 0;
    int byTotals = 0;
    std::vector<int> onReel(static_cast<std::size_t>(std::max(machine.numberOfReels, 0)), 0);
    for (std::size_t symbol = 0; symbol < machine.symbolFrequencies.size(); ++symbol) {
      if (!IsMember(set, static_cast<int>(symbol))) continue;
      const SlotSymbolInfo& info = InfoOf(machine, symbol);
      const int perReel = info.clampPerReel > 0 ? std::min(info.clampPerReel, rows) : rows;
      int shown = 0;
      for (int reel = 0; reel < machine.numberOfReels; ++reel) {
        if (WeightOn(machine, symbol, reel) <= 0) continue;
        onReel[static_cast<std::size_t>(reel)] += perReel;
        shown += perReel;
      }
      // Only a symbol clamped per reel is clamped in total.
      byTotals += info.clampPerReel > 0 && info.clampTotal > 0 ? std::min(shown, info.clampTotal) : shown;
    }
    // Several members share a reel's rows: two unclamped ones in a three-row window sum to 6 but
    // can show only 3. For a star clamped to one on three reels with a total of 2, byReels is 3
    // and byTotals 2, so the answer is 2.
    for (const int shown : onReel) byReels += std::min(shown, rows);
    most[setIndex] = std::min(byReels, byTotals);
  }
  return most;
}

}  // namespace slot_odds
