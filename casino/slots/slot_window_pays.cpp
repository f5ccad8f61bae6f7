#include "casino/slots/slot_window_pays.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

void SlotWindowPays::Read(const SlotConfig& machine) {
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
  orders_.clear();
  pays_.clear();
  for (std::size_t setIndex = 0; setIndex < machine.symbolSets.size(); ++setIndex) {
    const SetsWrapper& set = machine.symbolSets[setIndex];
    for (const int member : set.symbols) {
      if (member >= 0) members_[setIndex * symbols + static_cast<std::size_t>(member)] = 1;
    }
    if (set.typeofSet == SetsType::scatter) continue;
    LineSet line{static_cast<int>(setIndex), set.typeofSet == SetsType::normal, pays_.size(), 0};
    if (setIndex < machine.setPays.size()) {
      const std::vector<int>& pays = machine.setPays[setIndex].pays;
      line.payCount = pays.size();
      pays_.insert(pays_.end(), pays.begin(), pays.end());
    }
    if (set.explicitOrder) {
      orderedSets_.push_back({lineSets_.size(), set.allowWilds, orders_.size(), set.symbols.size()});
      orders_.insert(orders_.end(), set.symbols.begin(), set.symbols.end());
    }
    lineSets_.push_back(line);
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
    // Sets with an explicit order match by reel key (MatchesAt); an empty set matches nothing.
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
  counts_.assign(lineSets_.size(), 0);
}

inline void SlotWindowPays::MatchesAt(std::size_t key, int symbol, std::size_t word, Bits& match, Bits& exact) const {
  match = 0;
  exact = 0;
  if (symbol >= 0 && symbol < symbols_) {
    match = symbolMatches_[static_cast<std::size_t>(symbol) * words_ + word];
    exact = symbolExact_[static_cast<std::size_t>(symbol) * words_ + word];
  }
  for (const OrderedSet& set : orderedSets_) {
    if (set.bit / kBits != word) continue;
    const Bits mask = Bits{1} << (set.bit % kBits);
    if (key < set.orderCount && orders_[set.order + key] == symbol) {
      match |= mask;
      exact |= mask;
    } else if (set.allowWilds && IsWild(symbol)) {
      match |= mask;
    }
  }
}

std::uint32_t SlotWindowPays::KeysOf(const std::array<int, kMostLineReels>& symbols, std::size_t count,
                                     std::size_t bit) const {
  std::uint32_t keys = 0;
  for (std::size_t key = 0; key < count; ++key) {
    Bits match = 0;
    Bits exact = 0;
    MatchesAt(key, symbols[key], bit / kBits, match, exact);
    if ((match >> (bit % kBits) & 1u) != 0) {
      keys |= 1u << key;
    } else if (lineSets_[bit].normal) {
      break;
    }
  }
  return keys;
}

SlotLineFault SlotWindowPays::BestLineMatch(std::span<const int> window, const std::vector<int>& positions,
                                            SlotLineMatch& best) {
  best = {};
  const std::size_t count = positions.size();
  if (count > kMostLineReels || static_cast<int>(count) > reels_) return SlotLineFault::rowOutsideReel;
  // Only the first `count` are read.
  std::array<int, kMostLineReels> symbols;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  const auto height = static_cast<std::size_t>(height_);
  for (std::size_t key = 0; key < count; ++key) {
    if (positions[key] < 0 || positions[key] >= height_) return SlotLineFault::rowOutsideReel;
    symbols[key] = window[key * height + static_cast<std::size_t>(positions[key])];
  }
  std::size_t bestBit = 0;
  for (std::size_t word = 0; word < words_; ++word) {
    // Every set's matches along the line at once: a set that counts from the first reel drops out
    // at its first miss, one that counts on any reels counts each match.
    const std::size_t first = word * kBits;
    const Bits anywhere = anywhere_[word];
    for (Bits rest = anywhere; rest != 0; rest &= rest - 1) counts_[first + std::countr_zero(rest)] = 0;
    Bits alive = normal_[word];
    Bits exactly = 0;
    for (std::size_t key = 0; key < count && (alive | anywhere) != 0; ++key) {
      Bits match = 0;
      Bits exact = 0;
      MatchesAt(key, symbols[key], word, match, exact);
      for (Bits ended = alive & ~match; ended != 0; ended &= ended - 1) {
        counts_[first + std::countr_zero(ended)] = static_cast<int>(key);
      }
      alive &= match;
      exactly |= (alive | (anywhere & match)) & exact;
      for (Bits counted = anywhere & match; counted != 0; counted &= counted - 1) {
        ++counts_[first + std::countr_zero(counted)];
      }
    }
    for (; alive != 0; alive &= alive - 1) counts_[first + std::countr_zero(alive)] = static_cast<int>(count);
    // Wilds alone pay nothing. The sets in the machine's order, since a set with fewer matches than
    // the best so far cannot take the line.
    for (; exactly != 0; exactly &= exactly - 1) {
      const std::size_t bit = first + static_cast<std::size_t>(std::countr_zero(exactly));
      const int matches = counts_[bit];
      if (matches < best.matches || matches < 1) continue;
      const LineSet& set = lineSets_[bit];
      if (static_cast<std::size_t>(matches) > set.payCount) return SlotLineFault::missingPay;
      const int pay = pays_[set.pay + static_cast<std::size_t>(matches - 1)];
      if (pay > best.pay) {
        best = {set.index, matches, pay, 0};
        bestBit = bit;
      }
    }
  }
  if (best.pay > 0) best.keys = KeysOf(symbols, count, bestBit);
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
