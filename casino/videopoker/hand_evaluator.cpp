#include "casino/videopoker/hand_evaluator.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Game::Scripts::Poker {
namespace {

using CardCombinations = HandEvaluator::CardCombinations;
using Hand = HandEvaluator::Hand;

constexpr std::array<std::string_view, 10> kNames{
    "ROYAL_FLUSH", "STRAIGHT_FLUSH",  "FOUR_OF_A_KIND", "FULL_HOUSE",      "FLUSH",
    "STRAIGHT",    "THREE_OF_A_KIND", "TWO_PAIR",       "JACKS_OR_BETTER", "NONE"};
constexpr std::array<std::string_view, 10> kDescriptions{
    "ROYAL FLUSH", "STRAIGHT FLUSH",  "FOUR OF A KIND", "FULL HOUSE",      "FLUSH",
    "STRAIGHT",    "THREE OF A KIND", "TWO PAIRS",      "JACKS OR BETTER", ""};

// Counts kept four bits apiece in one word: the count of value (or suit) k sits at bit 4k, so a
// few shifts and masks answer which values come once, twice, three or four times.
constexpr std::uint64_t kNibbleLows = 0x1111'1111'1111'1111ull;
constexpr std::uint64_t Nibble(int k) { return 1ull << (4 * k); }
constexpr std::uint64_t kHighPairValues = Nibble(1) | Nibble(11) | Nibble(12) | Nibble(13);
constexpr unsigned kTenToAce = 1u << 1 | 1u << 10 | 1u << 11 | 1u << 12 | 1u << 13;

// The lowest bit of each four-bit count that equals 2, 3, 4 or 5 (a hand has five cards).
constexpr std::uint64_t Twos(std::uint64_t counts) { return (counts >> 1) & ~counts & kNibbleLows; }
constexpr std::uint64_t Threes(std::uint64_t counts) { return counts & (counts >> 1) & kNibbleLows; }
constexpr std::uint64_t Fours(std::uint64_t counts) { return (counts >> 2) & ~counts & kNibbleLows; }
constexpr std::uint64_t Fives(std::uint64_t counts) { return counts & (counts >> 2) & kNibbleLows; }

// What the ranking and the holds read from a hand, gathered in one pass over its cards.
struct Tally {
  std::uint64_t valueCounts = 0;  // the count of value v at bit 4v
  std::uint64_t suitCounts = 0;   // the count of suit s at bit 4s
  unsigned values = 0;            // bit v for each value v in the hand
};

Tally Count(const Hand& hand) {
  Tally tally;
  for (const Card& card : hand) {
    const int value = static_cast<int>(card.value);
    tally.valueCounts += Nibble(value);
    tally.suitCounts += Nibble(static_cast<int>(card.suit));
    tally.values |= 1u << value;
  }
  return tally;
}

HandFlags FlagsOf(const Tally& tally) {
  HandFlags flags;
  const std::uint64_t twos = Twos(tally.valueCounts);
  flags.pair = twos != 0;
  flags.jackPair = (twos & kHighPairValues) != 0;
  flags.twoPairs = (twos & (twos - 1)) != 0;  // five cards hold at most two pairs
  flags.threeOfAKind = Threes(tally.valueCounts) != 0;
  flags.fourOfAKind = Fours(tally.valueCounts) != 0;
  flags.fullHouse = flags.pair && flags.threeOfAKind;
  flags.straight = tally.values == 0b11111u << std::countr_zero(tally.values);
  flags.royalStraight = tally.values == kTenToAce;
  flags.flush = Fives(tally.suitCounts) != 0;
  return flags;
}

// The ranking, first rule that applies.
CardCombinations Ladder(const HandFlags& flags) {
  if (flags.royalStraight && flags.flush) return CardCombinations::ROYAL_FLUSH;
  if (flags.straight && flags.flush) return CardCombinations::STRAIGHT_FLUSH;
  if (flags.fourOfAKind) return CardCombinations::FOUR_OF_A_KIND;
  if (flags.fullHouse) return CardCombinations::FULL_HOUSE;
  if (flags.flush) return CardCombinations::FLUSH;
  if (flags.straight || flags.royalStraight) return CardCombinations::STRAIGHT;
  if (flags.threeOfAKind) return CardCombinations::THREE_OF_A_KIND;
  if (flags.twoPairs) return CardCombinations::TWO_PAIR;
  if (flags.jackPair) return CardCombinations::JACKS_OR_BETTER;
  return CardCombinations::NONE;
}

// Bit p: the card at position p is one that `has` accepts.
template <class Has>
unsigned PositionsWhere(const Hand& hand, Has&& has) {
  unsigned mask = 0;
  for (std::size_t position = 0; position < hand.size(); ++position)
    mask |= (has(hand[position]) ? 1u : 0u) << position;
  return mask;
}
unsigned PositionsOf(const Hand& hand, Card::Value value) {
  return PositionsWhere(hand, [value](const Card& card) { return card.value == value; });
}
unsigned PositionsOf(const Hand& hand, Card::Suit suit) {
  return PositionsWhere(hand, [suit](const Card& card) { return card.suit == suit; });
}

// The lowest set bit's place (divided by 4: the nibble's value or suit).
std::size_t LowestBit(std::uint64_t bits) { return static_cast<std::size_t>(std::countr_zero(bits)); }

// Appends the positions in `mask`, lowest first.
void AppendPositions(CardPositions& held, unsigned mask) {
  for (; mask != 0; mask &= mask - 1) held.push_back(std::countr_zero(mask));
}

// The cards of a suit held three or four times, in hand order; none without such a suit.
CardPositions FlushDraw(const Hand& hand, const Tally& tally) {
  const std::uint64_t draws = Threes(tally.suitCounts) | Fours(tally.suitCounts);
  CardPositions held;
  if (draws != 0) AppendPositions(held, PositionsOf(hand, static_cast<Card::Suit>(LowestBit(draws) / 4)));
  return held;
}

// The slots of the sorted values that a run of three or four covers, by `steps` (bit k: the value
// in slot k + 1 is one above the one in slot k): the four-card runs first, then the three-card
// ones, each from the lowest place; an empty range for none.
struct RunSlots {
  int first;
  int last;
};
constexpr std::array<RunSlots, 16> kRunsBySteps = [] {
  struct PartialRun {
    unsigned mask;
    RunSlots slots;
  };
  constexpr std::array<PartialRun, 5> kByPriority{
      {{0b0111u, {0, 3}}, {0b1110u, {1, 4}}, {0b0011u, {0, 2}}, {0b0110u, {1, 3}}, {0b1100u, {2, 4}}}};
  std::array<RunSlots, 16> runs{};
  for (unsigned steps = 0; steps < runs.size(); ++steps) {
    // Each entry written out: GCC 12 leaves default member initializers out of such a table.
    runs[steps] = RunSlots{0, -1};
    for (const PartialRun& run : kByPriority) {
      if ((steps & run.mask) == run.mask) {
        runs[steps] = run.slots;
        break;
      }
    }
  }
  return runs;
}();

// The first card of each value of a run of three or four in the values sorted with their copies
// (equal values break a run), in ascending value order; none without such a run.
CardPositions PartialRun(const Hand& hand, const Tally& tally) {
  // Nibble v: the cards with a value up to v. Where v and v + 1 are both held, the last card up to
  // v sits in sorted slot (cards up to v) - 1 and the next slot is one above it.
  const std::uint64_t cardsUpTo = tally.valueCounts * kNibbleLows;
  unsigned steps = 0;
  std::array<std::size_t, 4> valueBeforeStep{};
  for (unsigned rises = tally.values & (tally.values >> 1); rises != 0; rises &= rises - 1) {
    const std::size_t value = LowestBit(rises);
    const std::size_t step = ((cardsUpTo >> (4 * value)) & 0xF) - 1;
    steps |= 1u << step;
    valueBeforeStep[step] = value;
  }
  const RunSlots run = kRunsBySteps[steps];
  CardPositions held;
  if (run.first > run.last) return held;
  const std::size_t lowest = valueBeforeStep[static_cast<std::size_t>(run.first)];
  const auto length = static_cast<std::size_t>(run.last - run.first + 1);
  for (std::size_t value = lowest; value < lowest + length; ++value) {
    held.push_back(std::countr_zero(PositionsOf(hand, static_cast<Card::Value>(value))));
  }
  return held;
}

// The cards of every value held more than once: the lowest value first, each value's cards in
// hand order.
CardPositions Matches(const Hand& hand, const Tally& tally) {
  const std::uint64_t counts = tally.valueCounts;
  CardPositions held;
  for (std::uint64_t rest = Twos(counts) | Threes(counts) | Fours(counts); rest != 0; rest &= rest - 1) {
    AppendPositions(held, PositionsOf(hand, static_cast<Card::Value>(LowestBit(rest) / 4)));
  }
  return held;
}

void IncludeEvery(CardPositions& held) {
  for (int position = 0; position < HandEvaluator::CARDS_IN_HAND; ++position) held.Include(position);
}

CardPositions CardsToHold(const Hand& hand, const Tally& tally, const HandFlags& flags) {
  if (CardPositions draw = FlushDraw(hand, tally); !draw.empty()) return draw;
  CardPositions held;
  if (!flags.straight) {
    held = PartialRun(hand, tally);
    if (held.empty()) held = Matches(hand, tally);
  }
  if (flags.straight || flags.royalStraight || flags.flush) IncludeEvery(held);
  return held;
}

}  // namespace

std::string_view CombinationName(CardCombinations combination) {
  const auto slot = static_cast<std::size_t>(combination);
  return slot < kNames.size() ? kNames[slot] : std::string_view();
}

std::string_view CombinationDescription(CardCombinations combination) {
  const auto slot = static_cast<std::size_t>(combination);
  return slot < kDescriptions.size() ? kDescriptions[slot] : std::string_view();
}

void HandEvaluator::Reset() { flags_ = {}; }

CardCombinations HandEvaluator::EvaluateHand(Hand& hand, CardPositions& winningCards) {
  for (int position = 0; position < CARDS_IN_HAND; ++position)
    hand[static_cast<std::size_t>(position)].index = position;
  const Tally tally = Count(hand);
  flags_ = FlagsOf(tally);
  winningCards = CardsToHold(hand, tally, flags_);
  return Ladder(flags_);
}

CardCombinations HandEvaluator::Rank(const Hand& hand) { return Ladder(FlagsOf(Count(hand))); }

std::string_view HandEvaluator::GetHandDescription() const { return CombinationDescription(Ladder(flags_)); }

CardCombinations HandEvaluator::TestHand(CardPositions& winningCards) {
  testHand_ = {Card(Card::Suit::CLUBS, Card::Value::TEN), Card(Card::Suit::DIAMONDS, Card::Value::JACK),
               Card(Card::Suit::CLUBS, Card::Value::QUEEN), Card(Card::Suit::CLUBS, Card::Value::KING),
               Card(Card::Suit::CLUBS, Card::Value::ACE)};
  return EvaluateHand(testHand_, winningCards);
}

}  // namespace Game::Scripts::Poker
