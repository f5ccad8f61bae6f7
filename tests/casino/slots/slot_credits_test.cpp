/*
 * Checks the credits of a machine: taking bets, counting wins up, stepping through bets and lines,
 * and saving those choices. A win is held in a queue while it counts up and reaches the player's
 * balance through the increase channel only when the count ends or the next bet forces it. The
 * fixture records each raise with its sign, so the tests can check the order of payments as well
 * as the sums.
 */
#include "casino/slots/slot_credits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "game/settings/player_pref.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using SolvaneGames::Events::GameEvents;
using ::testing::ElementsAre;

class SlotCreditsTest : public SlotTest {
 protected:
  SlotCreditsTest() {
    GameEvents::Player::playerCreditsIncrease.Add(
        [this](int amount) { raised.push_back("+" + std::to_string(amount)); });
    GameEvents::Player::playerCreditsDecrease.Add(
        [this](int amount) { raised.push_back("-" + std::to_string(amount)); });
  }
  // The bets are 1, 2, 5, 10 and 25, with 2 and 25 disabled. The default bets are cleared first so
  // that the indexes start at 0, and the two added lines make three in all.
  static SlotMachineBuilder FiveBets() {
    SlotMachineBuilder builder = ThreeReels();
    builder.Configure([](SlotConfig& config) { config.betsPerLine.clear(); });
    builder.Bet(1).Bet(2, false).Bet(5).Bet(10).Bet(25, false).Line({2, 2, 2}).Line({3, 3, 3});
    return builder;
  }
  std::vector<std::string> raised;
};

TEST_F(SlotCreditsTest, APaidSpinTakesTheBetAndPaysTheWinWhenItsCountUpEnds) {
  Slot& slot = Create(ThreeReels());
  SlotCredits& credits = *slot.refs.credits;
  slot.spinWithResult({{3, 0, 0}, {3, 0, 0}, {3, 0, 0}});
  EXPECT_EQ(profile->credits, 999);
  ASSERT_TRUE(LandWithin(slot, 5.0));
  // The balance is still 999, but the total already includes the 20 being counted.
  EXPECT_EQ(credits.totalCredits(), 1019) << "a win counting up may already be bet";
  runtime.AdvanceSeconds(1.0);
  // The readout lies strictly between the two amounts, because one second is half of the two this
  // count takes.
  EXPECT_GT(credits.totalCreditsReadout(), 999);
  EXPECT_LT(credits.totalCreditsReadout(), 1019);
  // Spinning again pays the counted win before the next bet goes.
  slot.spinWithResult(Losing());
  EXPECT_THAT(raised, ElementsAre("-1", "+20", "-1"));
  EXPECT_EQ(profile->credits, 1018);
  EXPECT_EQ(credits.queue, 0);
  runtime.AdvanceSeconds(5.0);
  EXPECT_THAT(raised, ElementsAre("-1", "+20", "-1")) << "a completed count-up pays once";
}

// The balance of 90 alone would not cover 100, but with the queued 20 it does. The win has to be
// paid out before the bet is taken, which leaves 110 - 100 = 10.
TEST_F(SlotCreditsTest, AWinStillCountingCoversABet) {
  Slot& slot = Create(ThreeReels());
  SlotCredits& credits = *slot.refs.credits;
  profile->credits = 90;
  credits.awardWin(20);
  credits.betPerLine = 100;
  EXPECT_TRUE(credits.placeBet());
  EXPECT_THAT(raised, ElementsAre("+20", "-100"));
  EXPECT_EQ(profile->credits, 10);
}

TEST_F(SlotCreditsTest, CountUpsTakeTwoToThreeSeconds) {
  Slot& slot = Create(ThreeReels());
  SlotCredits& credits = *slot.refs.credits;
  const struct {
    int amount;
    bool bonus;
    double seconds;
  } cases[] = {{20, false, 2.0}, {50, false, 2.5}, {500, false, 3.0}, {100, true, 2.0}, {5000, true, 2.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    raised.clear();
    if (c.bonus) {
      credits.awardBonus(c.amount, false);
    } else {
      credits.awardWin(c.amount);
    }
    // The checks 0.05 seconds before and after the expected end show that the amount arrives in
    // one raise, not in parts. Each count also finishes here, so the next case starts with an
    // empty queue.
    runtime.AdvanceSeconds(c.seconds - 0.05);
    EXPECT_TRUE(raised.empty());
    runtime.AdvanceSeconds(0.1);
    EXPECT_THAT(raised, ElementsAre("+" + std::to_string(c.amount)));
  }
}

TEST_F(SlotCreditsTest, BetsStepOverDisabledEntriesAndWrapAround) {
  Slot& slot = Create(FiveBets());
  SlotCredits& credits = *slot.refs.credits;
  std::vector<int> steps;
  Slot::OnIncrementBetPerLine.Add([&](int bet) { steps.push_back(bet); });
  Slot::OnDecrementBetPerLine.Add([&](int bet) { steps.push_back(-bet); });
  for (int i = 0; i < 4; ++i) credits.incBetPerLine();
  credits.decBetPerLine();
  // From 1 the steps skip 2 to reach 5, go on to 10, skip 25 and wrap to 1, then reach 5 again.
  // Stepping down from 5 skips 2 and lands on 1, recorded as -1.
  EXPECT_THAT(steps, ElementsAre(5, 10, 1, 5, -1));
  credits.betMaxPerLine();
  EXPECT_EQ(credits.betPerLine, 10);
  EXPECT_EQ(credits.betPerLineIndex, 3);
  std::vector<int> lines;
  Slot::OnIncrementLinesPlayed.Add([&](int played) { lines.push_back(played); });
  Slot::OnDecrementLinesPlayed.Add([&](int played) { lines.push_back(-played); });
  credits.incLinesPlayed();
  credits.incLinesPlayed();
  credits.incLinesPlayed();
  credits.decLinesPlayed();
  // Three lines wrap in both directions: up from 3 to 1, and down from 1 to 3.
  EXPECT_THAT(lines, ElementsAre(2, 3, 1, -3));
  slot.setState(SlotState::spinning);
  credits.incBetPerLine();
  EXPECT_EQ(credits.betPerLine, 10) << "no change while spinning";

  // With every entry disabled the search for the next bet has nowhere to stop, so it must end with
  // an error and leave the bet as it was.
  for (auto& bet : slot.betsPerLine) bet.canBet = false;
  slot.setState(SlotState::ready);
  credits.incBetPerLine();
  EXPECT_EQ(credits.betPerLine, 10);
  EXPECT_THAT(TakeErrors(), ElementsAre("ERROR: The bet table has no enabled bet."));
}

TEST_F(SlotCreditsTest, SettingsAreSavedUnderTheMachinesNameAndRestoredInsideTheTable) {
  {
    Slot& slot = Create(FiveBets());
    SlotCredits& credits = *slot.refs.credits;
    // The settings are saved even when credits are not persistent, as the reads below show.
    credits.persistant = false;
    credits.incBetPerLine();
    credits.incBetPerLine();
    credits.incLinesPlayed();
    credits.disableBet(0);
    EXPECT_EQ(engine::Preferences::GetInt("Slot_betPerLineIndex"), 3);
    EXPECT_EQ(engine::Preferences::GetInt("Slot_betPerLine"), 10);
    EXPECT_EQ(engine::Preferences::GetInt("Slot_linesPlayed"), 2);
    // Each default is the opposite of the expected value, so a missing key would fail the check.
    EXPECT_FALSE(PlayerPref::GetBool("Slot_betsPerLine0", true));
    EXPECT_FALSE(PlayerPref::GetBool("Slot_betsPerLine1", true));
    EXPECT_TRUE(PlayerPref::GetBool("Slot_betsPerLine2", false));
    engine::Destroy(slot.sceneObject());
    runtime.Step();
  }
  {
    Slot& slot = Create(FiveBets());
    EXPECT_EQ(slot.refs.credits->betPerLineIndex, 3);
    EXPECT_EQ(slot.refs.credits->betPerLine, 10);
    EXPECT_EQ(slot.refs.credits->linesPlayed, 2);
    EXPECT_FALSE(slot.betsPerLine[0].canBet);
    engine::Destroy(slot.sceneObject());
    runtime.Step();
  }
  // The table shrank to two bets and one line: the saved index falls back to the default entry,
  // then onto an enabled one, and the lines to the one there is.
  PlayerPref::SetBool("Slot_betsPerLine1", true);
  // The saved flags had disabled entries 0 and 1, which are the whole of this shorter table. Entry
  // 1 was enabled again above so that the search can find a bet: saved index 3 is out of range,
  // entry 0 is disabled, and entry 1 gives the bet of 5.
  Slot& slot = Create(ThreeReels());
  EXPECT_EQ(slot.refs.credits->betPerLineIndex, 1);
  EXPECT_EQ(slot.refs.credits->betPerLine, 5);
  EXPECT_EQ(slot.refs.credits->linesPlayed, 1);
}

}  // namespace
}  // namespace slot_testing
