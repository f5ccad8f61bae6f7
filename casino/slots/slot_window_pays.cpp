#include "casino/slots/slot_window_pays.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "casino/slots/slot_lookup.h"

void SlotWindowPays::Read(const SlotConfig& machine) {
  machine_ = &machine;
  reels_ = machine.numberOfReels;
  height_ = std::max(machine.reelHeight, 0);
  indent_ = machine.reelIndent;
  symbols_ = static_cast<int>(machine.symbolInfo.size());
  for (const SetsWrapper& set : machine.symbolSets) {
    for (const int member : set.symbols) symbols_ = std::max(symbols_, member + 1);
  }
  const auto symbols = static_cast<std::size_t>(symbols_);
  members_.assign(machine.symbolSets.size() * symbols, 0);
  wilds_.assign(symbols, 0);
  wildSymbols_.clear();
  for (std::size_t symbol = 0; symbol < machine.symbolInfo.size(); ++symbol) {
    if (!machine.symbolInfo[symbol].isWild) continue;
    wilds_[symbol] = 1;
    wildSymbols_.push_back(static_cast<int>(symbol));
  }
  lineSets_.clear();
  orderedSets_.clear();
  orderNamesNone_ = false;
  for (std::size_t setIndex = 0; setIndex < machine.symbolSets.size(); ++setIndex) {
    const SetsWrapper& set = machine.symbolSets[setIndex];
    for (const int member : set.symbols) {
      if (member >= 0) members_[setIndex * symbols + static_cast<std::size_t>(member)] = 1;
    }
    if (set.typeofSet == SetsType::scatter) continue;
    if (set.explicitOrder) {
      orderedSets_.push_back({lineSets_.size(), &set});
      orderNamesNone_ = orderNamesNone_ || std::ranges::any_of(set.symbols, [](int member) { return member < 0; });
    }
    LineSet& line = lineSets_.emplace_back();
    line.index = static_cast<int>(setIndex);
    line.normal = set.typeofSet == SetsType::normal;
  }
  words_ = (lineSets_.size() + kBits - 1) / kBits;
  symbolMatches_.assign(symbols * words_, 0);
  symbolExact_.assign(symbols * words_, 0);
  normal_.assign(words_, 0);
  anywhere_.assign(words_, 0);
  for (std::size_t bit = 0; bit < lineSets_.size(); ++bit) {
    const std::size_t word = bit / kBits;
    const Bits mask = Bits{1} << (bit % kBits);
    (lineSets_[bit].normal ? normal_ : anywhere_)[word] |= mask;
    const SetsWrapper& set = machine.symbolSets[static_cast<std::size_t>(lineSets_[bit].index)];
    // Sets with an explicit order match by reel key (Look); an empty set matches nothing.
    if (set.explicitOrder || set.symbols.empty()) continue;
    for (const int member : set.symbols) {
      if (member < 0 || (set.allowWilds && IsWild(member))) continue;
      symbolMatches_[static_cast<std::size_t>(member) * words_ + word] |= mask;
      symbolExact_[static_cast<std::size_t>(member) * words_ + word] |= mask;
    }
    if (!set.allowWilds) continue;
    // Members are compared in list order: a wild stands in at the first member that differs from
    // it, so it matches exactly only where it is listed first.
    for (const int wild : wildSymbols_) {
      symbolMatches_[static_cast<std::size_t>(wild) * words_ + word] |= mask;
      if (set.symbols.front() == wild) symbolExact_[static_cast<std::size_t>(wild) * words_ + word] |= mask;
    }
  }
}

void SlotWindowPays::Look(std::span<const int> window) {
  cellMatches_.resize(window.size() * words_);
  cellExact_.resize(window.size() * words_);
  // Through locals, as in BestLineMatch.
  const std::size_t words = words_;
  const int symbols = symbols_;
  const Bits* const symbolMatches = symbolMatches_.data();
  const Bits* const symbolExact = symbolExact_.data();
  Bits* const cellMatches = cellMatches_.data();
  Bits* const cellExact = cellExact_.data();
  for (std::size_t cell = 0; cell < window.size(); ++cell) {
    const int symbol = window[cell];
    const bool known = symbol >= 0 && symbol < symbols;
    const std::size_t from = known ? static_cast<std::size_t>(symbol) * words : 0;
    for (std::size_t word = 0; word < words; ++word) {
      cellMatches[cell * words + word] = known ? symbolMatches[from + word] : 0;
      cellExact[cell * words + word] = known ? symbolExact[from + word] : 0;
    }
  }
  if (orderedSets_.empty()) return;
  // Explicit orders by reel key: cells go reel by reel.
  const auto height = static_cast<std::size_t>(height_);
  for (std::size_t key = 0; height > 0 && key * height < window.size(); ++key) {
    for (std::size_t cell = key * height; cell < std::min((key + 1) * height, window.size()); ++cell) {
      const int symbol = window[cell];
      // An empty position is wild for no set and held only by an order that names no symbol.
      if (symbol < 0 && !orderNamesNone_) continue;
      for (const OrderedSet& ordered : orderedSets_) {
        const std::size_t at = cell * words_ + ordered.bit / kBits;
        const Bits mask = Bits{1} << (ordered.bit % kBits);
        const std::vector<int>& members = ordered.set->symbols;
        if (key < members.size() && members[key] == symbol) {
          cellMatches_[at] |= mask;
          cellExact_[at] |= mask;
        } else if (ordered.set->allowWilds && IsWild(symbol)) {
          cellMatches_[at] |= mask;
        }
      }
    }
  }
}

SlotLineFault SlotWindowPays::BestLineMatch(const std::vector<int>& positions, SlotLineMatch& best) const {
  best = {};
  const std::size_t count = positions.size();
  if (count > kMostLineReels || static_cast<int>(count) > reels_) return SlotLineFault::rowOutsideReel;
  // The tables are read through locals: the compiler cannot tell that the stores below leave the
  // members alone.
  const std::size_t words = words_;
  const auto height = static_cast<std::size_t>(height_);
  const Bits* const cellMatches = cellMatches_.data();
  const Bits* const cellExact = cellExact_.data();
  // Only the first `count` are read.
  std::array<std::size_t, kMostLineReels> cells;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  for (std::size_t key = 0; key < count; ++key) {
    if (positions[key] < 0 || positions[key] >= height_) return SlotLineFault::rowOutsideReel;
    cells[key] = (key * height + static_cast<std::size_t>(positions[key])) * words;
  }
  if (count == 0) return SlotLineFault::none;
  SlotLineMatch taken;
  std::array<Bits, kMostLineReels> matches;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  // By set bit: the run of matches from the first reel of a set that counts them so.
  std::array<int, kBits> runs;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  for (std::size_t word = 0; word < words; ++word) {
    // What matches anywhere on the line, and what matches exactly there.
    Bits anywhere = 0;
    Bits anywhereExact = 0;
    for (std::size_t key = 0; key < count; ++key) {
      matches[key] = cellMatches[cells[key] + word];
      anywhere |= matches[key];
      anywhereExact |= matches[key] & cellExact[cells[key] + word];
    }
    // A set that counts from the first reel must match there; its run ends at its first miss.
    Bits alive = normal_[word] & matches[0];
    const Bits candidates = alive | (anywhere_[word] & anywhere);
    if (candidates == 0) continue;
    Bits exactly = alive & cellExact[cells[0] + word];
    for (std::size_t key = 1; key < count && alive != 0; ++key) {
      const Bits next = alive & matches[key];
      for (Bits ended = alive & ~next; ended != 0; ended &= ended - 1) {
        runs[static_cast<std::size_t>(std::countr_zero(ended))] = static_cast<int>(key);
      }
      alive = next;
      exactly |= alive & cellExact[cells[key] + word];
    }
    for (; alive != 0; alive &= alive - 1)
      runs[static_cast<std::size_t>(std::countr_zero(alive))] = static_cast<int>(count);
    exactly |= anywhere_[word] & anywhereExact;
    // Wilds alone pay nothing. The sets go in the machine's order, since a set with fewer matches
    // than the best so far cannot take the line.
    for (Bits takers = candidates & exactly; takers != 0; takers &= takers - 1) {
      const auto shift = static_cast<unsigned>(std::countr_zero(takers));
      const LineSet& set = lineSets_[word * kBits + shift];
      std::uint32_t matched = 0;
      int found = 0;
      if (set.normal) {
        found = runs[shift];
        matched = found >= 32 ? ~0u : (1u << found) - 1;
      } else {
        for (std::size_t key = 0; key < count; ++key) {
          const auto match = static_cast<std::uint32_t>(matches[key] >> shift & 1u);
          matched |= match << key;
          found += static_cast<int>(match);
        }
      }
      if (found < taken.matches) continue;
      const auto* pays = SlotAt(machine_->setPays, set.index);
      if (!pays || !SlotHolds(pays->pays, found - 1)) return SlotLineFault::missingPay;
      const int pay = pays->pays[static_cast<std::size_t>(found - 1)];
      if (pay > taken.pay) taken = {set.index, found, pay, matched};
    }
  }
  best = taken;
  return SlotLineFault::none;
}

int SlotWindowPays::ScatterHits(std::span<const int> window, int setIndex) const {
  const auto height = static_cast<std::size_t>(height_);
  int hits = 0;
  for (std::size_t key = 0; key < static_cast<std::size_t>(std::max(reels_, 0)); ++key) {
    for (int position = indent_; position < height_ - indent_; ++position) {
      hits += Holds(setIndex, window[key * height + static_cast<std::size_t>(position)]) ? 1 : 0;
    }
  }
  return hits;
}
