/*
 * Checks how a landed window turns into line wins, scatter wins and totals. Most tests describe
 * sets and a window, let SpinWith build a machine and spin it to that window, and compare the
 * announcements, totals and errors it collected. A win is the set's pay for its number of matches,
 * times the bet per line. The last test builds its own machine, because its handler alters a win
 * while the totals are being made.
 */
#include "casino/slots/slot_compute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_errors.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using SolvaneGames::Events::GameEvents;
using ::testing::ElementsAreArray;

// The values are indexes into the machine's symbols, so their order must match the order in which
// SpinWith adds the sprites.
enum Symbol { Cherry, Bar, Seven, Wild, Star };

// A grid of the window's rows for three reels, written as rows (top to bottom) for reading.
SlotGrid Rows(const std::vector<std::vector<int>>& rows) {
  // The machine takes one list per reel, so the rows are transposed: the top row {3, 0, 0} puts 3
  // first in reel 0 and 0 first in the other two.
  SlotGrid grid(3);
  for (const auto& row : rows) {
    for (std::size_t key = 0; key < 3; ++key) grid[key].push_back(row[key]);
  }
  return grid;
}

// The middle row of the window, with the two other rows holding cherries.
SlotGrid Middle(std::vector<int> row) { return Rows({{0, 0, 0}, std::move(row), {0, 0, 0}}); }

// The pay for n matches is pays[n - 1], so {0, 5, 20} gives nothing for one match, 5 for two and
// 20 for three.
struct SetRow {
  const char* name;
  SetsType type = SetsType::normal;
  std::vector<int> symbols{};
  std::vector<int> pays{};
  bool explicitOrder = false;
};

// What one spin of the machine announced and totalled.
struct Spin {
  std::vector<std::string> announced;
  int total = 0;
  std::vector<int> chanceEarnings;
  std::vector<std::string> errors;
};

class SlotComputeTest : public SlotTest {
 protected:
  // Three reels with the middle row as line 1 (and `moreLines` after it), a bet of 2 per line;
  // Wild stands in for the members of every set.
  Spin SpinWith(const std::vector<SetRow>& sets, const SlotGrid& window, int linesPlayed = 1, bool highestOnly = false,
                const std::vector<std::vector<int>>& moreLines = {}) {
    SlotMachineBuilder builder("Slot");
    builder.Reels(3, 5, 1);
    for (const char* name : {"Cherry", "Bar", "Seven", "Wild", "Star"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
    builder.Wild(Wild).Line({2, 2, 2}).Bet(2);
    for (const auto& rows : moreLines) builder.Line(rows);
    for (const SetRow& set : sets) builder.Set(set.name, set.type, set.symbols, set.pays);
    builder.Configure([&](SlotConfig& config) {
      // The order flag is set afterwards by index, which relies on the builder keeping the sets in
      // the order they were added.
      for (std::size_t i = 0; i < sets.size(); ++i) config.symbolSets[i].explicitOrder = sets[i].explicitOrder;
    });
    Slot& slot = Create(builder);
    // These settings must be in place before the spin, since they decide which lines are evaluated
    // when it lands.
    slot.refs.credits->linesPlayed = linesPlayed;
    slot.refs.compute->payHighestLineWinOnly = highestOnly;
    Spin spin;
    Slot::OnLineWinComputed.Add([&](const SlotWinDataPtr& win) { spin.announced.push_back(win->readout); });
    GameEvents::Chance::increaseChanceEarnings.Add([&](int pay) { spin.chanceEarnings.push_back(pay); });
    slot.spinWithResult(window, true);
    EXPECT_TRUE(LandWithin(slot, 5.0));
    spin.total = slot.refs.compute->slotWinSpin.totalWon;
    // No handler here changes a pay, so the adjusted total must equal the plain one, and every
    // stored line result must have been announced once.
    EXPECT_EQ(slot.refs.compute->slotWinSpin.totalWonAdjusted, spin.total);
    EXPECT_EQ(slot.refs.compute->lineResultData.size(), spin.announced.size());
    spin.errors = TakeErrors();
    // The channels are static and the handlers refer to the local spin, so they are cleared before
    // it goes out of scope. A later spin in the same test would otherwise write into a dead
    // object.
    Slot::OnLineWinComputed.Clear();
    GameEvents::Chance::increaseChanceEarnings.Clear();
    // Tests call this function once per case, so the machine is destroyed and a frame is run
    // before the next one is built.
    engine::Destroy(slot.sceneObject());
    runtime.Step();
    return spin;
  }
};

const SetRow kSevens{.name = "Sevens", .symbols = {Seven}, .pays = {0, 5, 20}};

// The bet is 2, so two sevens pay 5 * 2 = 10 and three pay 20 * 2 = 40. Sets compete for a line
// first by matches, then by pay: three mixed symbols paying 10 * 2 = 20 beat two sevens that would
// pay 25 * 2 = 50. On a full tie the set listed first stays.
TEST_F(SlotComputeTest, ALinePaysItsBestSet) {
  const struct {
    const char* name;
    std::vector<SetRow> sets;
    std::vector<int> middle;
    std::vector<std::string> announced{};
  } cases[] = {
      {.name = "a normal set from the first reel",
       .sets = {kSevens},
       .middle = {Seven, Seven, Bar},
       .announced = {"2 SEVENS ON LINE 1 PAYS 10"}},
      {.name = "a normal set stops at a miss", .sets = {kSevens}, .middle = {Seven, Bar, Seven}},
      {.name = "an anywhere set goes on past a miss",
       .sets = {{.name = "Sevens", .type = SetsType::anywhere, .symbols = {Seven}, .pays = {0, 5, 20}}},
       .middle = {Seven, Bar, Seven},
       .announced = {"2 SEVENS ON LINE 1 PAYS 10"}},
      {.name = "a wild stands in",
       .sets = {kSevens},
       .middle = {Seven, Wild, Seven},
       .announced = {"3 SEVENS ON LINE 1 PAYS 40"}},
      {.name = "wilds alone pay nothing", .sets = {kSevens}, .middle = {Wild, Wild, Wild}},
      {.name = "an explicit order in place",
       .sets = {{.name = "Run", .symbols = {Cherry, Bar, Seven}, .pays = {0, 0, 30}, .explicitOrder = true}},
       .middle = {Cherry, Bar, Seven},
       .announced = {"3 RUN ON LINE 1 PAYS 60"}},
      {.name = "an explicit order out of place",
       .sets = {{.name = "Run", .symbols = {Cherry, Bar, Seven}, .pays = {0, 0, 30}, .explicitOrder = true}},
       .middle = {Bar, Cherry, Seven}},
      {.name = "the higher pay takes the line",
       .sets = {{.name = "Low", .symbols = {Seven}, .pays = {0, 0, 20}},
                {.name = "High", .symbols = {Seven}, .pays = {0, 0, 30}}},
       .middle = {Seven, Seven, Seven},
       .announced = {"3 HIGH ON LINE 1 PAYS 60"}},
      {.name = "equal pay keeps the earlier set",
       .sets = {{.name = "First", .symbols = {Seven}, .pays = {0, 0, 20}},
                {.name = "Second", .symbols = {Seven}, .pays = {0, 0, 20}}},
       .middle = {Seven, Seven, Seven},
       .announced = {"3 FIRST ON LINE 1 PAYS 40"}},
      {.name = "more matches beat a higher pay",
       .sets = {{.name = "Mixed", .symbols = {Seven, Bar}, .pays = {0, 0, 10}},
                {.name = "Sevens", .symbols = {Seven}, .pays = {0, 25, 0}}},
       .middle = {Seven, Seven, Bar},
       .announced = {"3 MIXED ON LINE 1 PAYS 20"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Spin spin = SpinWith(c.sets, Middle(c.middle));
    EXPECT_THAT(spin.announced, ElementsAreArray(c.announced));
    EXPECT_TRUE(spin.errors.empty());
  }
}

TEST_F(SlotComputeTest, AWildMatchesAMixedSetExactlyOnlyWhereItIsListedFirst) {
  const struct {
    const char* name;
    std::vector<int> members;
    bool explicitOrder = false;
    std::vector<int> middle;
    int total = 0;
  } cases[] = {
      {.name = "a wild listed after a seven is never exact", .members = {Seven, Wild}, .middle = {Wild, Wild, Wild}},
      {.name = "a wild listed first is exact", .members = {Wild, Seven}, .middle = {Wild, Wild, Wild}, .total = 40},
      {.name = "sevens around a wild, wild listed last",
       .members = {Seven, Wild},
       .middle = {Seven, Wild, Seven},
       .total = 40},
      {.name = "sevens around a wild, wild listed first",
       .members = {Wild, Seven},
       .middle = {Seven, Wild, Seven},
       .total = 40},
      {.name = "an explicit order takes a wild in place of its member",
       .members = {Seven, Bar, Seven},
       .explicitOrder = true,
       .middle = {Seven, Wild, Seven},
       .total = 40},
      {.name = "an explicit order matches a wild in its own place exactly",
       .members = {Wild, Wild, Wild},
       .explicitOrder = true,
       .middle = {Wild, Wild, Wild},
       .total = 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Spin spin =
        SpinWith({{.name = "Mix", .symbols = c.members, .pays = {0, 0, 20}, .explicitOrder = c.explicitOrder}},
                 Middle(c.middle));
    EXPECT_EQ(spin.total, c.total);
  }
}

TEST_F(SlotComputeTest, EveryPlayedLinePaysOrOnlyTheHighestDoes) {
  const std::vector<SetRow> sets{{.name = "Cherries", .symbols = {Cherry}, .pays = {0, 0, 10}},
                                 {.name = "Bars", .type = SetsType::anywhere, .symbols = {Bar}, .pays = {0, 5, 25}}};
  const std::vector<std::vector<int>> moreLines{{1, 1, 1}, {3, 3, 3}, {1, 2, 3}};
  const SlotGrid window = Rows({{Bar, Bar, Bar}, {Cherry, Cherry, Cherry}, {Bar, Bar, Bar}});

  const Spin every = SpinWith(sets, window, 4, false, moreLines);
  EXPECT_THAT(every.announced, ElementsAreArray({"3 CHERRIES ON LINE 1 PAYS 20", "3 BARS ON LINE 2 PAYS 50",
                                                 "3 BARS ON LINE 3 PAYS 50", "2 BARS ON LINE 4 PAYS 10"}));
  EXPECT_EQ(every.total, 130);

  const Spin highest = SpinWith(sets, window, 4, true, moreLines);
  EXPECT_THAT(highest.announced, ElementsAreArray({"3 BARS ON LINE 3 PAYS 50"})) << "the later of equal lines";
  EXPECT_EQ(highest.total, 50);
}

// Scatter hits are counted over the whole window, not along a line. Two stars pay 10 * 2 = 20. A
// single star pays 0: nothing is announced, but the earnings channel is still raised with 0, which
// sets it apart from a window without stars.
TEST_F(SlotComputeTest, AScatterPaysPerLineBetAndCountsAsChanceEarnings) {
  const SetRow stars{.name = "Stars", .type = SetsType::scatter, .symbols = {Star}, .pays = {0, 10, 50}};
  const struct {
    const char* name;
    SlotGrid window;
    std::vector<std::string> announced{};
    std::vector<int> chanceEarnings{};
  } cases[] = {
      {.name = "a hit paying 0 still counts",
       .window = Rows({{Star, 0, 0}, {Bar, Bar, Cherry}, {0, 0, 0}}),
       .chanceEarnings = {0}},
      {.name = "two hits anywhere in the window",
       .window = Rows({{Star, 0, 0}, {Bar, Star, Cherry}, {0, 0, 0}}),
       .announced = {"2 STARS SCATTER PAYS 20"},
       .chanceEarnings = {20}},
      {.name = "no hit", .window = Middle({Bar, Bar, Cherry})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Spin spin = SpinWith({stars}, c.window);
    EXPECT_THAT(spin.announced, ElementsAreArray(c.announced));
    EXPECT_THAT(spin.chanceEarnings, ElementsAreArray(c.chanceEarnings));
    EXPECT_TRUE(spin.errors.empty());
  }
}

// Each case makes one lookup run past the end of its table: three stars with two pays, a second
// line where one is defined, and three matches with two pays. One error is expected, and the wins
// that can still be worked out are kept only in the scatter case.
TEST_F(SlotComputeTest, AConfigurationErrorIsReportedAndPaysWhatItCannotReachNothing) {
  const struct {
    const char* name;
    std::vector<SetRow> sets;
    std::vector<int> middle;
    int linesPlayed = 1;
    std::vector<std::string> announced{};
    std::string error;
  } cases[] = {
      {.name = "a scatter with more hits than pays keeps the line wins",
       .sets = {kSevens, {.name = "Stars", .type = SetsType::scatter, .symbols = {Star}, .pays = {0, 10}}},
       .middle = {Seven, Seven, Bar},
       .announced = {"2 SEVENS ON LINE 1 PAYS 10"},
       .error = std::string(SlotErrors::CLAMP_SCATTER)},
      {.name = "more lines played than defined",
       .sets = {kSevens},
       .middle = {Seven, Seven, Seven},
       .linesPlayed = 2,
       .error = std::string(SlotErrors::NO_LINES)},
      {.name = "a pay missing for the matches",
       .sets = {{.name = "Sevens", .symbols = {Seven}, .pays = {0, 5}}},
       .middle = {Seven, Seven, Seven},
       .error = "ERROR: A set has no pay for a line's number of matches."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The scatter case puts three stars on the top row.
    const SlotGrid window = Rows({{Star, Star, Star}, c.middle, {0, 0, 0}});
    const Spin spin = SpinWith(c.sets, window, c.linesPlayed);
    EXPECT_THAT(spin.announced, ElementsAreArray(c.announced));
    EXPECT_THAT(spin.errors, ElementsAreArray({c.error}));
  }
}

TEST_F(SlotComputeTest, AHandlerThatChangesAPayChangesOnlyTheAdjustedTotal) {
  SlotMachineBuilder builder("Slot");
  builder.Reels(3, 5, 1);
  for (const char* name : {"Cherry", "Bar", "Seven"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
  builder.Line({2, 2, 2}).Set("Sevens", SetsType::normal, {Seven}, {0, 5, 20});
  Slot& slot = Create(builder);
  // The win is shared by pointer, so the change made here reaches the machine before it adds up
  // the adjusted total.
  Slot::OnLineWinComputed.Add([](const SlotWinDataPtr& win) { win->paid *= 3; });
  std::vector<int> totals;
  Slot::OnAllWinsComputed.Add([&](SlotWinSpin spin, int multiple) {
    totals = {spin.totalWon, spin.totalWonAdjusted, multiple};
  });
  slot.spinWithResult(Middle({Seven, Seven, Seven}), true);
  ASSERT_TRUE(LandWithin(slot, 5.0));
  // The pay of 20 at a bet of 1 stays in totalWon, while the tripled 60 goes into the adjusted
  // total. The multiple follows the adjusted amount as well.
  EXPECT_EQ(totals, (std::vector<int>{20, 60, 60}));
}

}  // namespace
}  // namespace slot_testing
