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

// The rules as read from the machine by Read, into tables: for each symbol, which sets it matches
// on a line and which of them exactly, as bits. Look then marks each position of a landed window
// with those bits, so that a line is matched against every set at once. Which symbols a set holds
// and which are wild count from the next Read, pays at once. The machine read must outlive the
// matching. Used again, it allocates nothing once it has seen the machine.
class SlotWindowPays {
 public:
  void Read(const SlotConfig& machine);
  // The window that lines are matched in, until the next Look.
  void Look(std::span<const int> window);

  // The best paying set of the line whose rows are `positions`, one per reel key; a line that
  // crosses more reels than the machine has, or more than kMostLineReels, lies outside the reels.
  SlotLineFault BestLineMatch(const std::vector<int>& positions, SlotLineMatch& best) const;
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
  };
  // A set with an explicit order, whose members are the symbols each reel key needs.
  struct OrderedSet {
    std::size_t bit = 0;
    const SetsWrapper* set = nullptr;
  };

  bool IsWild(int symbol) const {
    return symbol >= 0 && static_cast<std::size_t>(symbol) < wilds_.size() && wilds_[static_cast<std::size_t>(symbol)];
  }

  const SlotConfig* machine_ = nullptr;
  int reels_ = 0;
  int height_ = 0;
  int indent_ = 0;
  // Symbol indices the tables cover: those of the machine and every one a set names.
  int symbols_ = 0;
  // By set, then by symbol: 1 when the set holds the symbol.
  std::vector<std::uint8_t> members_;
  std::vector<std::uint8_t> wilds_;
  std::vector<int> wildSymbols_;
  std::vector<LineSet> lineSets_;
  std::vector<OrderedSet> orderedSets_;
  // Some explicit order lists a negative index, which an empty position matches.
  bool orderNamesNone_ = false;
  // Words of line set bits.
  std::size_t words_ = 0;
  // By word: the sets that count matches from the first reel on, and those that count them on
  // any reels.
  std::vector<Bits> normal_;
  std::vector<Bits> anywhere_;
  // By symbol, then by word: the sets without explicit order it matches on a line, and those it
  // matches exactly.
  std::vector<Bits> symbolMatches_;
  std::vector<Bits> symbolExact_;
  // The same by window position, then by word, sets with explicit order included.
  std::vector<Bits> cellMatches_;
  std::vector<Bits> cellExact_;
};
