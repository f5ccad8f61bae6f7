#include "casino/slots/slot_window_pays.h"

#include <algorithm>
#include <array>
#include <cstddef>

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
                            SlotLineMatch& best) {
  best = {};
  if (positions.size() > kMostLineReels || static_cast<int>(positions.size()) > machine.numberOfReels) {
    return SlotLineFault::rowOutsideReel;
  }
  // The line's symbols and which of them are wild, read once for all its sets.
  std::array<int, kMostLineReels> symbols{};
  std::uint32_t wilds = 0;
  const auto height = static_cast<std::size_t>(machine.reelHeight);
  for (std::size_t key = 0; key < positions.size(); ++key) {
    if (positions[key] < 0 || positions[key] >= machine.reelHeight) return SlotLineFault::rowOutsideReel;
    symbols[key] = window[key * height + static_cast<std::size_t>(positions[key])];
    if (IsWild(machine, symbols[key])) wilds |= 1u << key;
  }
  for (std::size_t setIndex = 0; setIndex < machine.symbolSets.size(); ++setIndex) {
    const SetsWrapper& set = machine.symbolSets[setIndex];
    if (set.typeofSet == SetsType::scatter) continue;
    std::uint32_t matched = 0;
    int matches = 0;
    int exact = 0;
    for (std::size_t key = 0; key < positions.size(); ++key) {
      const Match match = MatchOf(set, key, symbols[key], set.allowWilds && (wilds >> key & 1u) != 0);
      if (match != Match::none) {
        matched |= 1u << key;
        ++matches;
        exact += match == Match::exact ? 1 : 0;
      } else if (set.typeofSet == SetsType::normal) {
        break;
      }
    }
    // Wilds alone pay nothing, and a set with fewer matches than the best cannot take the line.
    if (exact == 0 || matches < best.matches || matches < 1) continue;
    if (!SlotHolds(machine.setPays, static_cast<int>(setIndex)) ||
        !SlotHolds(machine.setPays[setIndex].pays, matches - 1)) {
      return SlotLineFault::missingPay;
    }
    const int pay = machine.setPays[setIndex].pays[static_cast<std::size_t>(matches - 1)];
    if (pay > best.pay) best = {static_cast<int>(setIndex), matches, pay, matched};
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
