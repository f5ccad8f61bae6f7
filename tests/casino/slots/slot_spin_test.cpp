/*
 * Follows spins from the button press to the landing and the payout, checking state, balance and
 * the order of announcements. A recorder in the fixture listens to the machine, reel and credit
 * channels and keeps one text per event; tests take the list, which empties it, and compare it
 * with what a step should raise. Game time moves in frames through LandWithin or AdvanceSeconds.
 * Results are either drawn by the machine or supplied as a grid with one column per reel, before
 * the spin or while it waits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_symbol.h"
#include "engine/core/log.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using SolvaneGames::Events::GameEvents;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Indexes the table by the enum's value, so the names must stay in the order of SlotState, and a
// new state needs an entry here.
const char* StateName(SlotState state) {
  constexpr const char* kNames[] = {"ready", "spinning", "snapping", "playingwins", "dirty"};
  return kNames[static_cast<int>(state)];
}

// Every channel of the machine and the game's credit channels, by name, in the order raised.
class ChannelRecorder {
 public:
  // The handlers capture this, so the recorder must not be copied or moved and must exist whenever
  // a channel is raised.
  ChannelRecorder() {
    Slot::OnSlotStateChangeFrom.Add([this](SlotState state) { Add("From " + std::string(StateName(state))); });
    Slot::OnSlotStateChangeTo.Add([this](SlotState state) { Add("To " + std::string(StateName(state))); });
    // A begin that carries a win is recorded under another text, so a test expecting a plain
    // "SpinBegin" also checks that the pointer was null.
    Slot::OnSpinBegin.Add([this](const SlotWinDataPtr& win) { Add(win ? "SpinBegin win" : "SpinBegin"); });
    Slot::OnSpinInsufficentCredits.Add([this] { Add("SpinInsufficentCredits"); });
    Slot::OnReelLand.Add([this](int reel) { Add("ReelLand " + std::to_string(reel)); });
    Slot::OnSpinSnap.Add([this] { Add("SpinSnap"); });
    Slot::OnSpinDone.Add(
        [this](int won, int bet) { Add("SpinDone " + std::to_string(won) + " " + std::to_string(bet)); });
    Slot::OnSpinDoneNoWins.Add([this] { Add("SpinDoneNoWins"); });
    Slot::OnBeginCreditWinCountOff.Add([this](int win) { Add("BeginCreditWinCountOff " + std::to_string(win)); });
    Slot::OnBeginCreditBonusCountOff.Add([this](int win) { Add("BeginCreditBonusCountOff " + std::to_string(win)); });
    Slot::OnCompletedCreditCountOff.Add([this](int win) { Add("CompletedCreditCountOff " + std::to_string(win)); });
    Slot::OnCompletedBonusCreditCountOff.Add([this] { Add("CompletedBonusCreditCountOff"); });
    Slot::OnLineWinComputed.Add([this](const SlotWinDataPtr&) { Add("LineWinComputed"); });
    Slot::OnLineWinDisplayed.Add([this](const SlotWinDataPtr&, bool) { Add("LineWinDisplayed"); });
    Slot::OnBeginDelayBetweenLineWinDisplayed.Add([this](const SlotWinDataPtr&) { Add("BeginDelay"); });
    Slot::OnAllWinsComputed.Add([this](SlotWinSpin spin, int multiple) {
      Add("AllWinsComputed " + std::to_string(spin.totalWonAdjusted) + " x" + std::to_string(multiple));
    });
    Slot::OnLinkedSymbolLanded.Add(
        [this](int reel, const std::string& name) { Add("LinkedSymbolLanded " + name + std::to_string(reel)); });
    Slot::OnScatterSymbolHit.Add(
        [this](const SlotScatterHitData& hit) { Add("ScatterSymbolHit " + std::to_string(hit.reel)); });
    Slot::OnScatterSymbolLanded.Add(
        [this](const engine::Ref<engine::SceneObject>&, int) { Add("ScatterSymbolLanded"); });
    Slot::OnAnticipationScatterBegin.Add([this](const SlotScatterHitData&) { Add("AnticipationScatterBegin"); });
    Slot::OnWinDisplayedCycle.Add([this](int) { Add("WinDisplayedCycle"); });
    Slot::OnIncrementLinesPlayed.Add([this](int) { Add("IncrementLinesPlayed"); });
    Slot::OnDecrementLinesPlayed.Add([this](int) { Add("DecrementLinesPlayed"); });
    Slot::OnIncrementBetPerLine.Add([this](int) { Add("IncrementBetPerLine"); });
    Slot::OnDecrementBetPerLine.Add([this](int) { Add("DecrementBetPerLine"); });
    // Counted instead of listed: symbols return throughout a spin, and their entries would bury
    // the ordered events.
    Slot::OnSymbolReturningToPool.Add([this](const engine::Ref<engine::SceneObject>&) { ++returnedToPool; });
    SlotReel::OnReelDoneSpinning.Add([this](int reel) { Add("ReelDoneSpinning " + std::to_string(reel)); });
    GameEvents::Player::playerCreditsDecrease.Add([this](int amount) { Add("credits -" + std::to_string(amount)); });
    GameEvents::Player::playerCreditsIncrease.Add([this](int amount) { Add("credits +" + std::to_string(amount)); });
  }

  // Hands over the list and leaves an empty one, so the next call sees just what was raised since.
  // Calling it and dropping the result discards the events of a test's setup.
  std::vector<std::string> Take() { return std::exchange(raised_, {}); }
  int returnedToPool = 0;

 private:
  void Add(std::string name) { raised_.push_back(std::move(name)); }
  std::vector<std::string> raised_;
};

class SlotSpinTest : public SlotTest {
 protected:
  // Listens before a machine is created. The tests that compare the full list of a first spin
  // therefore also show that creation raises none of the recorded channels.
  ChannelRecorder recorder;
};

// The bet leaves the balance before the spin is announced, the reels land from left to right, and
// SpinDone, with 0 won on a bet of 1, comes while the state is still spinning. The no-win and
// total announcements follow once the machine is ready.
TEST_F(SlotSpinTest, OneSpinAnnouncesEveryStepInOrder) {
  Slot& slot = Create(ThreeReels());
  slot.spinWithResult(Losing());
  ASSERT_TRUE(LandWithin(slot, 5.0));
  EXPECT_THAT(recorder.Take(),
              ElementsAre("credits -1", "SpinBegin", "From ready", "To spinning", "ReelLand 1", "ReelDoneSpinning 1",
                          "ReelLand 2", "ReelDoneSpinning 2", "ReelLand 3", "ReelDoneSpinning 3", "SpinDone 0 1",
                          "From spinning", "To ready", "SpinDoneNoWins", "AllWinsComputed 0 x0"));
  EXPECT_EQ(profile->credits, 999);
}

TEST_F(SlotSpinTest, APaidWinGoesFromTheButtonToTheBalance) {
  Slot& slot = Create(ThreeReels());
  // Each inner list is one reel from the top, so the three leading 3s put Seven along the top row,
  // where the line runs. The pay is 20 times the bet of 1.
  slot.spinWithResult({{3, 0, 0}, {3, 0, 0}, {3, 0, 0}});
  ASSERT_TRUE(LandWithin(slot, 5.0));
  EXPECT_EQ(slot.state, SlotState::playingwins);
  EXPECT_THAT(recorder.Take(),
              ElementsAre("credits -1", "SpinBegin", "From ready", "To spinning", "ReelLand 1", "ReelDoneSpinning 1",
                          "ReelLand 2", "ReelDoneSpinning 2", "ReelLand 3", "ReelDoneSpinning 3", "LineWinComputed",
                          "SpinDone 20 1", "From spinning", "To playingwins", "BeginCreditWinCountOff 20",
                          "AllWinsComputed 20 x20", "LineWinDisplayed"));
  // Landing does not pay: the balance is still 1000 - 1. The 20 arrives when the count-up ends,
  // between 1.9 and 2.1 seconds later, which makes 1019.
  EXPECT_EQ(profile->credits, 999);
  runtime.AdvanceSeconds(1.9);
  EXPECT_TRUE(recorder.Take().empty()) << "a win of 20 counts up for 2 s";
  runtime.AdvanceSeconds(0.2);
  EXPECT_THAT(recorder.Take(), ElementsAre("credits +20", "CompletedCreditCountOff 20", "BeginDelay"));
  EXPECT_EQ(profile->credits, 1019);
}

TEST_F(SlotSpinTest, ASecondPressSnapsAndFurtherPressesWaitForTheLanding) {
  Slot& slot = Create(ThreeReels());
  slot.spin();
  runtime.AdvanceSeconds(0.2);
  // Drops the events of the spin's start, so the next list holds the second press alone.
  recorder.Take();
  slot.spin();
  EXPECT_EQ(slot.state, SlotState::snapping);
  EXPECT_THAT(recorder.Take(), ElementsAre("SpinSnap", "From spinning", "To snapping"));
  for (const auto& [key, reel] : slot.reels) EXPECT_EQ(reel->symbolsSpinRemaining, 4) << "reelHeight - reelIndent";
  // Neither call may raise an event, take a second bet or turn the snapping spin into a waiting
  // one.
  slot.spin();
  slot.spinWaitForResult();
  EXPECT_TRUE(recorder.Take().empty()) << "ignored while snapping";
  EXPECT_FALSE(slot.waitingForResult);
  ASSERT_TRUE(LandWithin(slot, 2.0));
  EXPECT_EQ(profile->credits, 999) << "one bet";
}

// The refusal must come before any other change: a waiting flag left set here would belong to a
// spin that never began.
TEST_F(SlotSpinTest, ASpinWithTooFewCreditsRaisesOnlyTheRefusal) {
  Slot& slot = Create(ThreeReels());
  profile->credits = 0;
  slot.spinWaitForResult();
  EXPECT_THAT(recorder.Take(), ElementsAre("SpinInsufficentCredits"));
  EXPECT_EQ(slot.state, SlotState::ready);
  EXPECT_FALSE(slot.waitingForResult) << "a refused bet starts no waiting spin";
  EXPECT_FALSE(slot.useSuppliedResult);
}

TEST_F(SlotSpinTest, ASpinWhileWinsPlayReturnsToReadyBeforeTheBet) {
  Slot& slot = Create(ThreeReels());
  // Sets the state directly, so the test needs no win; the events this raises are then dropped.
  slot.setState(SlotState::playingwins);
  recorder.Take();
  slot.spin(true);
  const auto raised = recorder.Take();
  ASSERT_GE(raised.size(), 3u);
  // Just the first three entries matter. SpinBegin stands third, where a paid spin would first
  // show the credits going down.
  EXPECT_THAT(std::vector(raised.begin(), raised.begin() + 3),
              ElementsAre("From playingwins", "To ready", "SpinBegin"));
  EXPECT_EQ(profile->credits, 1000) << "a free spin takes no bet";
}

TEST_F(SlotSpinTest, ReelsSpinTheStepsOfTheirSpinTimes) {
  Slot& slot = Create(ThreeReels());
  std::map<std::string, int> replaced;
  Slot::OnSymbolReturningToPool.Add([&](const engine::Ref<engine::SceneObject>& symbol) {
    // A symbol is still a child of its reel when this channel is raised, which lets the handler
    // count replacements by reel name.
    ++replaced[symbol->transform().parent()->sceneObject().name()];
  });
  slot.spin();
  std::vector<int> steps;
  for (const auto& [key, reel] : slot.reels) steps.push_back(reel->symbolsSpinRemaining);
  // The counts fit the default increment and speed, cut to whole steps: 0.5 / 0.033 is 15.15, 1.0
  // / 0.033 is 30.3 and 1.5 / 0.033 is 45.45.
  EXPECT_THAT(steps, ElementsAre(15, 30, 45));
  ASSERT_TRUE(LandWithin(slot, 5.0));
  // A spin of n steps replaces n + 1 symbols.
  EXPECT_EQ(replaced, (std::map<std::string, int>{{"Reel1", 16}, {"Reel2", 31}, {"Reel3", 46}}));
}

// With an increment of 0 the reels get 0 steps, even though spinTime is 1. Such a count means no
// planned landing instead of an immediate one, so 5 seconds pass without a ReelLand. The second
// press gives the reels steps to run down, and they land.
TEST_F(SlotSpinTest, AReelWithNoStepsSpinsUntilSnapped) {
  SlotMachineBuilder builder = ThreeReels();
  builder.Configure([](SlotConfig& config) {
    config.spinTime = 1.0f;
    config.spinTimeIncPerReel = 0.0f;
  });
  Slot& slot = Create(builder);
  slot.spin();
  for (const auto& [key, reel] : slot.reels) EXPECT_EQ(reel->symbolsSpinRemaining, 0);
  runtime.AdvanceSeconds(5.0);
  EXPECT_EQ(slot.state, SlotState::spinning);
  const auto raised = recorder.Take();
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "ReelLand 1"), 0);
  slot.spin();
  ASSERT_TRUE(LandWithin(slot, 2.0));
}

TEST_F(SlotSpinTest, ASnapGivesAReelWithFewStepsLeftTheFullSnapAgain) {
  Slot& slot = Create(ThreeReels());
  slot.spin();
  // Runs frames until the first reel is nearly done. The assertion after the loop makes sure that
  // no frame skipped from 3 past 2, as the test needs a count below the snap's 4.
  SlotReel& first = *slot.reels.at(0);
  while (first.symbolsSpinRemaining > 2) runtime.Step();
  ASSERT_EQ(first.symbolsSpinRemaining, 2);
  // Starts after the loop, so it hears just what the second press logs.
  engine::LogCapture heard;
  slot.spin();
  EXPECT_EQ(first.symbolsSpinRemaining, 4);
  EXPECT_THAT(heard.Texts(engine::LogLevel::Info), Each(std::string("waiting: False")));
  ASSERT_TRUE(LandWithin(slot, 2.0));
}

TEST_F(SlotSpinTest, AWaitingSpinLandsTheSuppliedWindowOnceItComes) {
  Slot& slot = Create(ThreeReels());
  slot.spinWaitForResult();
  EXPECT_TRUE(slot.waitingForResult);
  // Longer than an ordinary spin: the last reel's 45 steps of 0.033 seconds take about 1.5, so a
  // machine that was not waiting would have landed by now.
  runtime.AdvanceSeconds(3.0);
  EXPECT_EQ(slot.state, SlotState::spinning);
  const auto raised = recorder.Take();
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "ReelLand 1"), 0) << "the reels spin on";
  // Reel 3 leaves its middle row open with -1. That cell is checked just for holding some symbol,
  // while the other eight must land as given.
  const SlotGrid supplied{{3, 2, 1}, {0, 0, 0}, {3, -1, 3}};
  slot.supplyResultToSpin(supplied);
  ASSERT_TRUE(LandWithin(slot, 2.0));
  const SlotGrid landed = slot.getResultArray();
  EXPECT_THAT(landed[0], ElementsAre(3, 2, 1));
  EXPECT_THAT(landed[1], ElementsAre(0, 0, 0));
  EXPECT_EQ(landed[2][0], 3);
  EXPECT_EQ(landed[2][2], 3);
  EXPECT_GE(landed[2][1], 0) << "a negative entry is drawn by the machine";
  // The supplied grid serves one spin; the flag is cleared by the landing, so the next spin draws
  // for itself.
  EXPECT_FALSE(slot.useSuppliedResult);
}

TEST_F(SlotSpinTest, AGridThatDoesNotFitIsRefusedAndTheMachineDrawsItsOwn) {
  Slot& slot = Create(ThreeReels());
  const std::string refusal =
      "A supplied result needs 3 rows for each of 3 reels, each below 4; the reels draw their own";
  // One grid for each way to fail: two reels instead of three, a first reel with two rows, and a
  // symbol index of 4 where four symbols allow 0 to 3.
  for (const SlotGrid& bad : {SlotGrid{{3, 3, 3}, {3, 3, 3}}, SlotGrid{{3, 3}, {3, 3, 3}, {3, 3, 3}},
                              SlotGrid{{3, 3, 3}, {3, 4, 3}, {3, 3, 3}}}) {
    slot.spinWithResult(bad);
    EXPECT_FALSE(slot.useSuppliedResult);
    ASSERT_TRUE(LandWithin(slot, 5.0));
    for (const auto& column : slot.getResultArray())
      EXPECT_THAT(column, Each(::testing::AllOf(::testing::Ge(0), ::testing::Lt(4))));
    EXPECT_THAT(TakeErrors(), ElementsAre(refusal));
  }
  // A bad grid also ends the wait. If the machine went on waiting, the reels would turn until
  // another result came.
  slot.spinWaitForResult();
  slot.supplyResultToSpin({{9}});
  EXPECT_FALSE(slot.waitingForResult) << "the waiting spin stops waiting";
  ASSERT_TRUE(LandWithin(slot, 5.0));
  EXPECT_THAT(TakeErrors(), ElementsAre(refusal));
  // This grid fits, but no spin is waiting for it, so the call is refused with a different error.
  slot.supplyResultToSpin({{3, 3, 3}, {3, 3, 3}, {3, 3, 3}});
  EXPECT_THAT(TakeErrors(), ElementsAre("Call spinWaitForResult first"));
}

}  // namespace
}  // namespace slot_testing
