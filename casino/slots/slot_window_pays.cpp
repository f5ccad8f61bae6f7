#include "casino/slots/slot_window_pays.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "casino/slots/slot_lookup.h"

namespace {

enum class Match { none, wild, exact };

// Without an explicit order the members are compared in list order: a wild stands in at the
// first member that differs from it, so it matches exactly only where it is listed first.
Match MatchOf(const SetsWrapper& set, std::size_t key, int index, bool wild) {
  if (set.explicitOrder) {
    if (key < set.symbols.size() && set.symbols[key] == index) return Match::exact;
    return wild ? Match::wild : Match::none;
  }
  if (set.symbols.empty()) return Match::none;
  if (wild) return set.symbols.front() == index ? Match::exact : Match::wild;
  return std::ranges::find(set.symbols, index) != set.symbols.end() ? Match::exact : Match::none;
}

bool IsWild(const SlotConfig& machine, int index) {
  return SlotHolds(machine.symbolInfo, index) && machine.symbolInfo[static_cast<std::size_t>(index)].isWild;
}

}  // namespace

SlotLineFault BestLineMatch(const SlotConfig& machine, std::span<const int> window, const std::vector<int>& positions,
                            SlotLineMatch& best, std::vector<int>& scratch) {
  best.set = 0;
  best.matches = 0;
  best.pay = 0;
  best.keys.clear();
  const auto height = static_cast<std::size_t>(machine.reelHeight);
  for (std::size_t key = 0; key < positions.size(); ++key) {
    if (positions[key] < 0 || positions[key] >= machine.reelHeight || static_cast<int>(key) >= machine.numberOfReels) {
      return SlotLineFault::rowOutsideReel;
    }
  }
  for (std::size_t setIndex = 0; setIndex < machine.symbolSets.size(); ++setIndex) {
    const SetsWrapper& set = machine.symbolSets[setIndex];
    if (set.typeofSet == SetsType::scatter) continue;
    scratch.clear();
    int exact = 0;
    for (std::size_t key = 0; key < positions.size(); ++key) {
      const int index = window[key * height + static_cast<std::size_t>(positions[key])];
      const Match match = MatchOf(set, key, index, set.allowWilds && IsWild(machine, index));
      if (match != Match::none) {
        scratch.push_back(static_cast<int>(key));
        exact += match == Match::exact ? 1 : 0;
      } else if (set.typeofSet == SetsType::normal) {
        break;
      }
    }
    const int matches = static_cast<int>(scratch.size());
    // Wilds alone pay nothing, and a set with fewer matches than the best cannot take the line.
    if (exact == 0 || matches < best.matches || matches < 1) continue;
    const std::vector<int>* pays =
        SlotHolds(machine.setPays, static_cast<int>(setIndex)) ? &machine.setPays[setIndex].pays : nullptr;
    if (!pays || !SlotHolds(*pays, matches - 1)) return SlotLineFault::missingPay;
    const int pay = (*pays)[static_cast<std::size_t>(matches - 1)];
    if (pay > best.pay) {
      best.set = static_cast<int>(setIndex);
      best.matches = matches;
      best.pay = pay;
      std::swap(best.keys, scratch);
    }
  }
  return SlotLineFault::none;
}

int ScatterHits(const SlotConfig& machine, std::span<const int> window, const SetsWrapper& set) {
  const auto height = static_cast<std::size_t>(std::max(machine.reelHeight, 0));
  int hits = 0;
  for (std::size_t key = 0; key < static_cast<std::size_t>(std::max(machine.numberOfReels, 0)); ++key) {
    for (int position = machine.reelIndent; position < machine.reelHeight - machine.reelIndent; ++position) {
      const int index = window[key * height + static_cast<std::size_t>(position)];
      hits += std::ranges::find(set.symbols, index) != set.symbols.end() ? 1 : 0;
    }
  }
  return hits;
}
