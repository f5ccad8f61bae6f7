#pragma once

#include <array>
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

// The rules as read from the machine by Read, into tables a window is looked up in: for each
// symbol, which sets it matches on a line and which of them exactly, as bits, so a line is matched
// against every set at once. A change to the machine counts from the next Read. Read again into
// the same object, it allocates nothing once it has seen the machine.
class SlotWindowPays {
 public:
  void Read(const SlotConfig& machine);

  // The best paying set of the line whose rows are `positions`, one per reel key; a line that
  // crosses more reels than the machine has, or more than kMostLineReels, lies outside the reels.
  SlotLineFault BestLineMatch(std::span<const int> window, const std::vector<int>& positions, SlotLineMatch& best);
  // Window positions, over the evaluated rows of every reel, that hold a member of the set.
  int ScatterHits(std::span<const int> window, int setIndex) const;
  bool Holds(int setIndex, int symbol) const {
    return symbol >= 0 && symbol < symbols_ && members_[static_cast<std::size_t>(setIndex * symbols_ + symbol)] != 0;
  }

 private:
  using Bits = std::uint64_t;
  static constexpr std::size_t kBits = 64;

  // A set that lines are matched against: its bit is its position in lineSets_.
  struct LineSet {
    int index = 0;
    bool normal = true;
    // Its pays: a span of pays_.
    std::size_t pay = 0;
    std::size_t payCount = 0;
  };
  // A set with an explicit order: the symbol each reel key needs, a span of orders_.
  struct OrderedSet {
    std::size_t bit = 0;
    bool allowWilds = true;
    std::size_t order = 0;
    std::size_t orderCount = 0;
  };

  bool IsWild(int symbol) const {
    return symbol >= 0 && static_cast<std::size_t>(symbol) < wilds_.size() && wilds_[static_cast<std::size_t>(symbol)];
  }
  // The sets (word `word` of their bits) that `symbol` on reel key `key` matches, and exactly.
  void MatchesAt(std::size_t key, int symbol, std::size_t word, Bits& match, Bits& exact) const;
  // The reel keys of the line's symbols that `bit` matched.
  std::uint32_t KeysOf(const std::array<int, kMostLineReels>& symbols, std::size_t count, std::size_t bit) const;

  int reels_ = 0;
  int height_ = 0;
  int indent_ = 0;
  // Symbol indices the tables cover: those of the machine and every one a set names.
  int symbols_ = 0;
  // By set, then by symbol: 1 when the set holds the symbol.
  std::vector<std::uint8_t> members_;
  std::vector<std::uint8_t> wilds_;
  std::vector<LineSet> lineSets_;
  std::vector<OrderedSet> orderedSets_;
  std::vector<int> orders_;
  std::vector<int> pays_;
  // Words of line set bits.
  std::size_t words_ = 0;
  // By symbol, then by word: the unordered sets it matches on a line, and those it matches exactly.
  std::vector<Bits> symbolMatches_;
  std::vector<Bits> symbolExact_;
  // By word: the sets that count matches from the first reel on, and those that count them on
  // any reels.
  std::vector<Bits> normal_;
  std::vector<Bits> anywhere_;
  std::vector<int> wildSymbols_;
  // By line set, for the line being matched: its matches.
  std::vector<int> counts_;
};
