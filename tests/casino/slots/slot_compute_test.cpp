#include "casino/slots/slot_compute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_errors.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using SolvaneGames::Events::GameEvents;
using ::testing::ElementsAreArray;

enum Symbol { Cherry, Bar, Seven, Wild, Star };

// A grid of the window's rows for three reels, written as rows (top to bottom) for reading.
SlotGrid Rows(const std::vector<std::vector<int>>& rows) {
  SlotGrid grid(3);
  for (const auto& row : rows) {
    for (std::size_t key = 0; key < 3; ++key) grid[key].push_back(row[key]);
  }
  return grid;
}

class SlotComputeTest : public SlotTest {};

TEST_F(SlotComputeTest, LinesAndScattersPayByTheirSets) {
  const std::string noLines(SlotErrors::NO_LINES);
  const std::string clampScatter(SlotErrors::CLAMP_SCATTER);
  const std::vector<int> top{1, 1, 1};
  const std::vector<int> middle{2, 2, 2};
  const std::vector<int> bottom{3, 3, 3};
  const struct {
    const char* name;
    std::function<void(SlotMachineBuilder&)> setUp;
    SlotGrid window;
    int linesPlayed;
    bool highestOnly;
    std::vector<std::string> announced;
    int total;
    std::vector<std::string> errors;
    std::vector<int> chanceEarnings;
  } cases[] = {
      {"normal",
       [](SlotMachineBuilder& b) {
         b.Set("Sevens", SetsType::normal, {Seven}, {0, 5, 20});
       },
       Rows({{0, 0, 0}, {Seven, Seven, Bar}, {0, 0, 0}}),
       1,
       false,
       {"2 SEVENS ON LINE 1 PAYS 10"},
       10,
       {},
       {}},
      {"anywhere skips a miss",
       [](SlotMachineBuilder& b) {
         b.Set("Sevens", SetsType::anywhere, {Seven}, {0, 5, 20});
       },
       Rows({{0, 0, 0}, {Seven, Bar, Seven}, {0, 0, 0}}),
       1,
       false,
       {"2 SEVENS ON LINE 1 PAYS 10"},
       10,
       {},
       {}},
      {"normal stops at a miss",
       [](SlotMachineBuilder& b) {
         b.Set("Sevens", SetsType::normal, {Seven}, {0, 5, 20});
       },
       Rows({{0, 0, 0}, {Seven, Bar, Seven}, {0, 0, 0}}),
       1,
       false,
       {},
       0,
       {},
       {}},
      {"a wild stands in",
       [](SlotMachineBuilder& b) {
         b.Set("Sevens", SetsType::normal, {Seven}, {0, 5, 20});
       },
       Rows({{0, 0, 0}, {Seven, Wild, Seven}, {0, 0, 0}}),
       1,
       false,
       {"3 SEVENS ON LINE 1 PAYS 40"},
       40,
       {},
       {}},
      {"wilds alone pay nothing",
       [](SlotMachineBuilder& b) {
         b.Set("Sevens", SetsType::normal, {Seven}, {0, 5, 20});
       },
       Rows({{0, 0, 0}, {Wild, Wild, Wild}, {0, 0, 0}}),
       1,
       false,
       {},
       0,
       {},
       {}},
      {"explicit order",
       [](SlotMachineBuilder& b) {
         b.Set("Run", SetsType::normal, {Cherry, Bar, Seven}, {0, 0, 30});
         b.Configure([](SlotConfig& config) { config.symbolSets[0].explicitOrder = true; });
       },
       Rows({{0, 0, 0}, {Cherry, Bar, Seven}, {0, 0, 0}}),
       1,
       false,
       {"3 RUN ON LINE 1 PAYS 60"},
       60,
       {},
       {}},
      {"explicit order out of place",
       [](SlotMachineBuilder& b) {
         b.Set("Run", SetsType::normal, {Cherry, Bar, Seven}, {0, 0, 30});
         b.Configure([](SlotConfig& config) { config.symbolSets[0].explicitOrder = true; });
       },
       Rows({{0, 0, 0}, {Bar, Cherry, Seven}, {0, 0, 0}}),
       1,
       false,
       {},
       0,
       {},
       {}},
      {"the higher pay takes the line",
       [](SlotMachineBuilder& b) {
         b.Set("Low", SetsType::normal, {Seven}, {0, 0, 20}).Set("High", SetsType::normal, {Seven}, {0, 0, 30});
       },
       Rows({{0, 0, 0}, {Seven, Seven, Seven}, {0, 0, 0}}),
       1,
       false,
       {"3 HIGH ON LINE 1 PAYS 60"},
       60,
       {},
       {}},
      {"equal pay keeps the earlier set",
       [](SlotMachineBuilder& b) {
         b.Set("First", SetsType::normal, {Seven}, {0, 0, 20}).Set("Second", SetsType::normal, {Seven}, {0, 0, 20});
       },
       Rows({{0, 0, 0}, {Seven, Seven, Seven}, {0, 0, 0}}),
       1,
       false,
       {"3 FIRST ON LINE 1 PAYS 40"},
       40,
       {},
       {}},
      {"more matches beat a higher pay",
       [](SlotMachineBuilder& b) {
         b.Set("Mixed", SetsType::normal, {Seven, Bar}, {0, 0, 10})
             .Set("Sevens", SetsType::normal, {Seven}, {0, 25, 0});
       },
       Rows({{0, 0, 0}, {Seven, Seven, Bar}, {0, 0, 0}}),
       1,
       false,
       {"3 MIXED ON LINE 1 PAYS 20"},
       20,
       {},
       {}},
      {"every line",
       [](SlotMachineBuilder& b) {
         b.Set("Cherries", SetsType::normal, {Cherry}, {0, 0, 10}).Set("Bars", SetsType::anywhere, {Bar}, {0, 5, 25});
         b.Line({1, 1, 1}).Line({3, 3, 3}).Line({1, 2, 3});
       },
       Rows({{Bar, Bar, Bar}, {Cherry, Cherry, Cherry}, {Bar, Bar, Bar}}),
       4,
       false,
       {"3 CHERRIES ON LINE 1 PAYS 20", "3 BARS ON LINE 2 PAYS 50", "3 BARS ON LINE 3 PAYS 50",
        "2 BARS ON LINE 4 PAYS 10"},
       130,
       {},
       {}},
      {"only the highest line, the later of equal ones",
       [](SlotMachineBuilder& b) {
         b.Set("Cherries", SetsType::normal, {Cherry}, {0, 0, 10}).Set("Bars", SetsType::anywhere, {Bar}, {0, 5, 25});
         b.Line({1, 1, 1}).Line({3, 3, 3}).Line({1, 2, 3});
       },
       Rows({{Bar, Bar, Bar}, {Cherry, Cherry, Cherry}, {Bar, Bar, Bar}}),
       4,
       true,
       {"3 BARS ON LINE 3 PAYS 50"},
       50,
       {},
       {}},
      {"a scatter hit paying 0 still counts as chance earnings",
       [](SlotMachineBuilder& b) {
         b.Set("Stars", SetsType::scatter, {Star}, {0, 10, 50});
       },
       Rows({{Star, 0, 0}, {Bar, Bar, Cherry}, {0, 0, 0}}),
       1,
       false,
       {},
       0,
       {},
       {0}},
      {"a scatter pays per line bet",
       [](SlotMachineBuilder& b) {
         b.Set("Stars", SetsType::scatter, {Star}, {0, 10, 50});
       },
       Rows({{Star, 0, 0}, {Bar, Star, Cherry}, {0, 0, 0}}),
       1,
       false,
       {"2 STARS SCATTER PAYS 20"},
       20,
       {},
       {20}},
      {"an unclamped scatter keeps the line wins",
       [](SlotMachineBuilder& b) {
         b.Set("Sevens", SetsType::normal, {Seven}, {0, 5, 20}).Set("Stars", SetsType::scatter, {Star}, {0, 10});
       },
       Rows({{Star, Star, Star}, {Seven, Seven, Bar}, {0, 0, 0}}),
       1,
       false,
       {"2 SEVENS ON LINE 1 PAYS 10"},
       10,
       {clampScatter},
       {}},
      {"more lines played than defined",
       [](SlotMachineBuilder& b) {
         b.Set("Sevens", SetsType::normal, {Seven}, {0, 5, 20});
       },
       Rows({{0, 0, 0}, {Seven, Seven, Seven}, {0, 0, 0}}),
       2,
       false,
       {},
       0,
       {noLines},
       {}},
      {"a pay missing for the matches",
       [](SlotMachineBuilder& b) {
         b.Set("Sevens", SetsType::normal, {Seven}, {0, 5});
       },
       Rows({{0, 0, 0}, {Seven, Seven, Seven}, {0, 0, 0}}),
       1,
       false,
       {},
       0,
       {"ERROR: A set has no pay for a line's number of matches."},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SlotMachineBuilder builder("Slot");
    builder.Reels(3, 5, 1);
    for (const char* name : {"Cherry", "Bar", "Seven", "Wild", "Star"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
    builder.Wild(Wild).Line(middle).Bet(2);
    c.setUp(builder);
    Slot& slot = Create(builder);
    slot.refs.credits->linesPlayed = c.linesPlayed;
    slot.refs.compute->payHighestLineWinOnly = c.highestOnly;
    std::vector<std::string> announced;
    std::vector<int> earnings;
    Slot::OnLineWinComputed.Add([&](const SlotWinDataPtr& win) { announced.push_back(win->readout); });
    GameEvents::Chance::increaseChanceEarnings.Add([&](int pay) { earnings.push_back(pay); });
    slot.spinWithResult(c.window, true);
    ASSERT_TRUE(LandWithin(slot, 5.0));
    EXPECT_THAT(announced, ElementsAreArray(c.announced));
    EXPECT_EQ(slot.refs.compute->slotWinSpin.totalWon, c.total);
    EXPECT_EQ(slot.refs.compute->slotWinSpin.totalWonAdjusted, c.total);
    EXPECT_EQ(slot.refs.compute->lineResultData.size(), c.announced.size());
    EXPECT_THAT(earnings, ElementsAreArray(c.chanceEarnings));
    EXPECT_THAT(TakeErrors(), ElementsAreArray(c.errors));
    Slot::OnLineWinComputed.Clear();
    GameEvents::Chance::increaseChanceEarnings.Clear();
    engine::Destroy(slot.sceneObject());
    runtime.Step();
  }
}

TEST_F(SlotComputeTest, AHandlerThatChangesAPayChangesOnlyTheAdjustedTotal) {
  SlotMachineBuilder builder("Slot");
  builder.Reels(3, 5, 1);
  for (const char* name : {"Cherry", "Bar", "Seven"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
  builder.Line({2, 2, 2}).Set("Sevens", SetsType::normal, {Seven}, {0, 5, 20});
  Slot& slot = Create(builder);
  Slot::OnLineWinComputed.Add([](const SlotWinDataPtr& win) { win->paid *= 3; });
  std::vector<int> totals;
  Slot::OnAllWinsComputed.Add([&](SlotWinSpin spin, int multiple) {
    totals = {spin.totalWon, spin.totalWonAdjusted, multiple};
  });
  slot.spinWithResult(Rows({{0, 0, 0}, {Seven, Seven, Seven}, {0, 0, 0}}), true);
  ASSERT_TRUE(LandWithin(slot, 5.0));
  EXPECT_EQ(totals, (std::vector<int>{20, 60, 60}));
}

}  // namespace
}  // namespace slot_testing
