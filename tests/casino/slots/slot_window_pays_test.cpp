/*
 * Checks SlotWindowPays against a slow second statement of the same pay rules, on randomly drawn
 * machines and windows. RandomMachine draws a configuration, Read takes it in, Look takes the
 * window, and BestLineMatch and ScatterHits are then compared with PlainBestLine and
 * PlainScatterHits. The calls must come in that order, because the answers depend on both the
 * machine and the window. Broken lines and short pay lists are drawn on purpose, so the faults are
 * compared as well as the wins.
 */
#include "casino/slots/slot_window_pays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace slot_window_pays_testing {
namespace {

// A wild match lengthens a win but cannot make one by itself: PlainBestLine drops a set whose
// matches include no exact one.
enum class Match { none, wild, exact };

// The rules spelled out set by set and reel by reel, as plainly as they read.
Match PlainMatch(const SlotConfig& machine, const SetsWrapper& set, std::size_t key, int symbol) {
  // Both bounds are needed before the lookup, since windows hold values from -1 up to
  // symbolInfo.size(), one past the last symbol.
  const bool wild = set.allowWilds && symbol >= 0 && static_cast<std::size_t>(symbol) < machine.symbolInfo.size() &&
                    machine.symbolInfo[static_cast<std::size_t>(symbol)].isWild;
  // With explicit order the symbol at position key must be the set's own member number key. Past
  // the end of the list a wild can still match, though not exactly.
  if (set.explicitOrder) {
    if (key < set.symbols.size() && set.symbols[key] == symbol) return Match::exact;
    return wild ? Match::wild : Match::none;
  }
  // An empty set matches nothing, not even a wild, and the front() below relies on this return.
  if (set.symbols.empty()) return Match::none;
  // A wild is exact only as the set's first member. With symbols {2, 5} and 5 wild, a 5 counts as
  // wild although the set lists it.
  if (wild) return set.symbols.front() == symbol ? Match::exact : Match::wild;
  return std::ranges::find(set.symbols, symbol) != set.symbols.end() ? Match::exact : Match::none;
}

SlotLineFault PlainBestLine(const SlotConfig& machine, std::span<const int> window, const std::vector<int>& positions,
                            SlotLineMatch& best) {
  best = {};
  if (positions.size() > kMostLineReels || static_cast<int>(positions.size()) > machine.numberOfReels) {
    return SlotLineFault::rowOutsideReel;
  }
  // The rows are checked before the sets, so a bad row is a fault even where each run would have
  // stopped short of it.
  for (const int row : positions) {
    if (row < 0 || row >= machine.reelHeight) return SlotLineFault::rowOutsideReel;
  }
  for (std::size_t index = 0; index < machine.symbolSets.size(); ++index) {
    const SetsWrapper& set = machine.symbolSets[index];
    if (set.typeofSet == SetsType::scatter) continue;
    // One bit for each matching reel: matches on reels 0, 1 and 2 give 7, matches on reels 0 and 3
    // give 9.
    std::uint32_t keys = 0;
    int matches = 0;
    int exact = 0;
    for (std::size_t key = 0; key < positions.size(); ++key) {
      const int symbol =
          window[key * static_cast<std::size_t>(machine.reelHeight) + static_cast<std::size_t>(positions[key])];
      const Match match = PlainMatch(machine, set, key, symbol);
      // A normal set needs an unbroken run from the first reel; the other kind left here counts
      // matches anywhere on the line.
      if (match == Match::none) {
        if (set.typeofSet == SetsType::normal) break;
        continue;
      }
      keys |= 1u << key;
      ++matches;
      exact += match == Match::exact ? 1 : 0;
    }
    // Fewer matches lose whatever they pay: after 3 matches paying 10, a set with 2 matches paying
    // 50 is passed over. This also comes before the pay lookup, so a short pay list is a fault
    // only when it is needed, and matches is at least 1 below.
    if (exact == 0 || matches < best.matches) continue;
    if (index >= machine.setPays.size() || static_cast<std::size_t>(matches) > machine.setPays[index].pays.size()) {
      return SlotLineFault::missingPay;
    }
    const int pay = machine.setPays[index].pays[static_cast<std::size_t>(matches - 1)];
    // The strict comparison keeps the earlier set on equal pay and keeps a pay of 0 from becoming
    // the best.
    if (pay > best.pay) best = {static_cast<int>(index), matches, pay, keys};
  }
  return SlotLineFault::none;
}

int PlainScatterHits(const SlotConfig& machine, std::span<const int> window, const SetsWrapper& set) {
  int hits = 0;
  for (int key = 0; key < machine.numberOfReels; ++key) {
    // The indent rows at both ends are left out: height 5 with indent 1 counts rows 1 to 3, and
    // height 2 with indent 1 counts none. Wilds do not stand in for scatter symbols.
    for (int row = machine.reelIndent; row < machine.reelHeight - machine.reelIndent; ++row) {
      const int symbol = window[static_cast<std::size_t>(key * machine.reelHeight + row)];
      hits += std::ranges::find(set.symbols, symbol) != set.symbols.end() ? 1 : 0;
    }
  }
  return hits;
}

// Machines drawn at random: wilds, sets of every kind (more than one word of them, some empty,
// some naming symbols the machine does not list, some with explicit order or without wilds), short
// pay lists, lines that leave the reels, windows with empty positions.
SlotConfig RandomMachine(std::mt19937& random) {
  const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  SlotConfig machine;
  machine.numberOfReels = draw(1, 6);
  machine.reelHeight = draw(1, 5);
  machine.reelIndent = draw(0, 1);
  machine.symbolInfo.resize(static_cast<std::size_t>(draw(2, 8)));
  for (SlotSymbolInfo& info : machine.symbolInfo) info.isWild = draw(0, 5) == 0;
  const int symbols = static_cast<int>(machine.symbolInfo.size());
  // One machine in four gets 60 to 80 sets, which falls on both sides of the 64 bits of one word.
  const int sets = draw(0, 3) == 0 ? draw(60, 80) : draw(1, 8);
  for (int index = 0; index < sets; ++index) {
    SetsWrapper set;
    set.typeofSet = static_cast<SetsType>(draw(0, 2));
    set.explicitOrder = draw(0, 3) == 0;
    set.allowWilds = draw(0, 4) != 0;
    const int members = draw(0, 5);
    for (int member = 0; member < members; ++member) set.symbols.push_back(draw(0, symbols));
    machine.symbolSets.push_back(set);
    PaysWrapper pays;
    const int paid = draw(0, 12) == 0 ? draw(0, 2) : machine.numberOfReels * machine.reelHeight;
    for (int count = 0; count < paid; ++count) pays.pays.push_back(draw(0, 3) == 0 ? 0 : draw(1, 50));
    // A pay list left out here moves the lists of later sets down by one, so the last sets end up
    // with none.
    if (draw(0, 20) != 0) machine.setPays.push_back(pays);
  }
  const int lines = draw(1, 6);
  for (int line = 0; line < lines; ++line) {
    LinesWrapper positions;
    const int reels = draw(0, 30) == 0 ? machine.numberOfReels + 1 : draw(0, machine.numberOfReels);
    for (int key = 0; key < reels; ++key) {
      positions.positions.push_back(draw(0, 40) == 0 ? machine.reelHeight : draw(0, machine.reelHeight - 1));
    }
    machine.lines.push_back(positions);
  }
  return machine;
}

TEST(SlotWindowPaysTest, MatchesThePlainRulesOnRandomMachinesAndWindows) {
  std::mt19937 random(11);
  // The same object serves the 3000 rounds, so Read must replace whatever the previous machine
  // left behind.
  SlotWindowPays pays;
  for (int round = 0; round < 3000; ++round) {
    const SlotConfig machine = RandomMachine(random);
    pays.Read(machine);
    std::vector<int> window(static_cast<std::size_t>(machine.numberOfReels * machine.reelHeight));
    const int symbols = static_cast<int>(machine.symbolInfo.size());
    for (int& cell : window) cell = std::uniform_int_distribution<int>(-1, symbols)(random);
    pays.Look(window);
    for (const LinesWrapper& line : machine.lines) {
      SlotLineMatch expected;
      SlotLineMatch found;
      const SlotLineFault plain = PlainBestLine(machine, window, line.positions, expected);
      ASSERT_EQ(pays.BestLineMatch(line.positions, found), plain) << "round " << round;
      // After a fault the match is not compared; the plain version may still hold the win of an
      // earlier set.
      if (plain != SlotLineFault::none) continue;
      ASSERT_EQ(found.pay, expected.pay) << "round " << round;
      if (expected.pay == 0) continue;
      EXPECT_EQ(found.set, expected.set) << "round " << round;
      EXPECT_EQ(found.matches, expected.matches) << "round " << round;
      EXPECT_EQ(found.keys, expected.keys) << "round " << round;
    }
    for (std::size_t index = 0; index < machine.symbolSets.size(); ++index) {
      if (machine.symbolSets[index].typeofSet != SetsType::scatter) continue;
      EXPECT_EQ(pays.ScatterHits(window, static_cast<int>(index)),
                PlainScatterHits(machine, window, machine.symbolSets[index]))
          << "round " << round;
    }
  }
}

}  // namespace
}  // namespace slot_window_pays_testing
