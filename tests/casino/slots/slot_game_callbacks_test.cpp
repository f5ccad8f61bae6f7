/*
 * Drives a built slot machine through spins and hand-raised hooks, and checks the adapter
 * components that turn those hooks into scene events, experience and jackpot pays. The hooks are
 * static channels, so listener counts are compared with a baseline. The machine and its two
 * keepers are built first, then an adapter is added and wired to them, and only then is anything
 * spun or raised. Results are read back from the keepers, the win data, the bound events or the
 * log.
 */
#include "casino/slots/slot_game_callbacks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casino/slots/leveling.h"
#include "casino/slots/scatters.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_game_events.h"
#include "casino/slots/slot_hook_subscriptions.h"
#include "casino/slots/vuvaz_uzed_callbacks.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using SolvaneGames::SlotGameEvents;
using ::testing::ElementsAre;

enum Symbol { Cherry, Bell, Bar, Seven, Star };

// The machine named VuvazUzed with its experience and jackpot keepers beside it; the counters are
// held still so a test can set them.
class SlotGameCallbacksTest : public SlotTest {
 protected:
  // The step runs while both keepers are enabled, and only afterwards is the scatter keeper
  // switched off. From then on a value written into a counter stays there until the adapter
  // changes it.
  Slot& Machine(const SlotMachineBuilder& builder) {
    Slot& slot = Create(builder, "VuvazUzed");
    leveling = &engine::CreateObject("Leveling").AddComponent<Leveling>();
    scatters = &engine::CreateObject("Scatters").AddComponent<Scatters>();
    runtime.Step();
    scatters->SetEnabled(false);
    return slot;
  }
  // Machine() has to run first, because both keeper pointers are null until then and are
  // dereferenced here.
  template <class Adapter>
  Adapter& AddAdapter(Slot& slot) {
    Adapter& adapter = slot.sceneObject().AddComponent<Adapter>();
    adapter.leveling = *leveling;
    adapter.scatters = *scatters;
    return adapter;
  }

  // ThreeReels with twenty lines, for a bet of 5 on 20 lines.
  static SlotMachineBuilder TwentyLines() {
    SlotMachineBuilder builder = ThreeReels();
    for (int line = 1; line < 20; ++line) builder.Line({1 + line % 3, 1 + (line / 3) % 3, 1 + (line / 9) % 3});
    return builder;
  }
  // Five reels of three window rows, with a "Jackpot" scatter set of stars and sevens on a line.
  static SlotMachineBuilder JackpotMachine(const std::string& setName) {
    SlotMachineBuilder builder("Slot");
    builder.Reels(5, 5, 1);
    for (const char* name : {"Cherry", "Bell", "Bar", "Seven", "Star"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
    builder.Line({1, 1, 1, 1, 1}).Bet(1);
    builder.Set("Sevens", SetsType::normal, {Seven}, {0, 0, 20, 40, 80});
    // Pays are listed by match count from one, so this table gives 30 for six stars. It is longer
    // than the five reels because a scatter can land more than once on a reel.
    builder.Set(setName, SetsType::scatter, {Star}, {0, 0, 0, 10, 20, 30, 40, 50});
    return builder;
  }

  // A bet of 5 on 20 lines should add 100 experience a spin. The first check follows the spin call
  // without a step between, which ties the award to the start of the spin and not to its landing.
  template <class Adapter>
  void ExpectTheBetAsExperience() {
    Slot& slot = Machine(TwentyLines());
    AddAdapter<Adapter>(slot);
    slot.refs.credits->betPerLine = 5;
    slot.refs.credits->linesPlayed = 20;
    slot.spinWithResult(Losing());
    EXPECT_EQ(leveling->currentXP, 100);
    ASSERT_TRUE(LandWithin(slot, 5.0));
    // The second argument makes this spin free: experience still rises to 200, while the balance
    // of 900 shows that only one bet of 100 was taken.
    slot.spinWithResult(Losing(), true);
    EXPECT_EQ(leveling->currentXP, 200);
    EXPECT_EQ(engine::Preferences::GetInt("CurrentXP"), 200);
    EXPECT_EQ(profile->credits, 900);
  }

  std::vector<int> Listeners() const {
    std::vector<int> counts;
    slot_hooks::ForEachSubscription<SlotGameCallbacks>(
        [&counts](const char*, auto& channel, auto) { counts.push_back(static_cast<int>(channel.listenerCount())); });
    return counts;
  }

  Leveling* leveling = nullptr;
  Scatters* scatters = nullptr;
};

TEST_F(SlotGameCallbacksTest, NineteenChannelsAreHeardInTheirOrderAndTheOthersAreNot) {
  std::vector<std::string> names;
  slot_hooks::ForEachSubscription<SlotGameCallbacks>(
      [&names](const char* name, auto&, auto) { names.emplace_back(name); });
  EXPECT_THAT(names,
              ElementsAre("OnSlotStateChangeTo", "OnSlotStateChangeFrom", "OnSpinBegin", "OnSpinInsufficentCredits",
                          "OnSpinSnap", "OnSpinDone", "OnSpinDoneNoWins", "OnReelLand", "OnLineWinComputed",
                          "OnLineWinDisplayed", "OnAllWinsComputed", "OnScatterSymbolHit", "OnAnticipationScatterBegin",
                          "OnScatterSymbolLanded", "OnWinDisplayedCycle", "OnLinkedSymbolLanded",
                          "OnBeginCreditWinCountOff", "OnCompletedCreditCountOff", "OnSymbolReturningToPool"));

  Slot& slot = Machine(ThreeReels());
  // The baseline is taken once the machine and keepers exist, so whatever they subscribe is
  // already counted and the difference comes from the adapter alone.
  const std::vector<int> before = Listeners();
  SlotGameEvents& adapter = AddAdapter<SlotGameEvents>(slot);
  std::vector<int> once = before;
  for (int& count : once) ++count;
  EXPECT_EQ(Listeners(), once);
  for (const auto* unheard :
       {&Slot::OnBeginCreditBonusCountOff, &Slot::OnIncrementLinesPlayed, &Slot::OnDecrementLinesPlayed,
        &Slot::OnIncrementBetPerLine, &Slot::OnDecrementBetPerLine})
    EXPECT_EQ(unheard->listenerCount(), 0u);
  EXPECT_EQ(Slot::OnCompletedBonusCreditCountOff.listenerCount(), 0u);
  EXPECT_EQ(Slot::OnBeginDelayBetweenLineWinDisplayed.listenerCount(), 0u);

  // Off and on again: every channel holds the adapter once.
  adapter.SetEnabled(false);
  EXPECT_EQ(Listeners(), before);
  adapter.SetEnabled(true);
  EXPECT_EQ(Listeners(), once);
  int begun = 0;
  // A leftover second subscription would raise this event twice in one spin and leave begun at 2.
  adapter.onSpinBegin.Bind([&begun] { ++begun; });
  slot.spinWithResult(Losing());
  EXPECT_EQ(begun, 1);
}

TEST_F(SlotGameCallbacksTest, EverySpinPaidOrFreeAwardsItsTotalBetWhenItBegins) {
  ExpectTheBetAsExperience<SlotGameEvents>();
}

TEST_F(SlotGameCallbacksTest, TheSampleAdapterAwardsTheSameWithPlainHandlers) {
  ExpectTheBetAsExperience<VuvazUzedCallbacks>();
}

TEST_F(SlotGameCallbacksTest, ASixStarJackpotPaysTheSecondCounterAndRestartsIt) {
  Slot& slot = Machine(JackpotMachine("Jackpot"));
  AddAdapter<SlotGameEvents>(slot);
  // Counters are indexed by matches minus five, so six stars take entry 1. The value differs from
  // the table's 30, so the pay can only come from the counter.
  scatters->scatters[1] = 12345;
  std::vector<SlotWinDataPtr> wins;
  Slot::OnLineWinComputed.Add([&wins](const SlotWinDataPtr& win) { wins.push_back(win); });
  SlotWinSpin totals;
  Slot::OnAllWinsComputed.Add([&totals](SlotWinSpin spin, int) { totals = spin; });

  // Each inner list is one reel. The first three hold two stars each, six in all, and no seven
  // lands, so the scatter set is the only win.
  slot.spinWithResult(
      {{Star, Cherry, Star}, {Star, Bell, Star}, {Star, Bar, Star}, {Bell, Cherry, Bar}, {Bar, Bell, Cherry}});
  ASSERT_TRUE(LandWithin(slot, 5.0));
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->matches, 6);
  EXPECT_EQ(wins[0]->paid, 12345);
  EXPECT_EQ(wins[0]->readout, "6 Jackpot pays 12,345");
  EXPECT_EQ(scatters->GetScatter(1), 10000);
  // The total carries the replaced amount, which shows that the adapter changes the win before the
  // spin is summed.
  EXPECT_EQ(totals.totalWonAdjusted, 12345);
}

TEST_F(SlotGameCallbacksTest, OnlyAJackpotSetOfFiveToSevenMatchesTakesACounter) {
  struct Case {
    const char* set;
    int matches;
    int paid;
  };
  Slot& slot = Machine(ThreeReels());
  AddAdapter<SlotGameEvents>(slot);
  scatters->scatters = {1500, 15000, 150000};
  // The cases share the counters. Five matches pay 1500 and reset entry 0 to 1000; seven pay
  // 150000 and reset entry 2 to 100000. Four and eight are out of range and the other spellings
  // differ in case, so those wins keep 77 and entry 1 is never taken.
  for (const Case& c : {Case{"Jackpot", 5, 1500}, Case{"Jackpot", 7, 150000}, Case{"Jackpot", 4, 77},
                        Case{"Jackpot", 8, 77}, Case{"JACKPOT", 6, 77}, Case{"jackpot", 6, 77}}) {
    SCOPED_TRACE(std::string(c.set) + " " + std::to_string(c.matches));
    const auto win = std::make_shared<SlotWinData>(-1);
    win->setName = c.set;
    win->matches = c.matches;
    win->paid = 77;
    Slot::OnLineWinComputed.Raise(win);
    EXPECT_EQ(win->paid, c.paid);
  }
  EXPECT_EQ(scatters->scatters, (std::array<int, 3>{1000, 15000, 100000}));
}

TEST_F(SlotGameCallbacksTest, ALosingSpinRaisesDoneThenDoneWithoutWinsOnce) {
  Slot& slot = Machine(ThreeReels());
  SlotGameEvents& adapter = AddAdapter<SlotGameEvents>(slot);
  std::vector<std::string> raised;
  const auto record = [&raised](engine::SceneEvent<>& event, const char* name) {
    event.Bind([&raised, name] { raised.emplace_back(name); });
  };
  record(adapter.onSpinBegin, "begin");
  record(adapter.onReelLand, "land");
  record(adapter.onSpinDone, "done");
  record(adapter.onSpinDoneNoWins, "no wins");
  record(adapter.onAllWinsComputed, "all wins");
  slot.spinWithResult(Losing());
  ASSERT_TRUE(LandWithin(slot, 5.0));
  // Three reels give three landings, and the all-wins event follows even when nothing was won.
  EXPECT_THAT(raised, ElementsAre("begin", "land", "land", "land", "done", "no wins", "all wins"));
}

TEST_F(SlotGameCallbacksTest, ALandedScatterPlaysItsWinUnlessTheMachineSnaps) {
  Slot& slot = Machine(ThreeReels());
  SlotGameEvents& adapter = AddAdapter<SlotGameEvents>(slot);
  int landed = 0;
  adapter.onScatterSymbolLanded.Bind([&landed] { ++landed; });
  const auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerParameter trigger;
  trigger.name = "playwin";
  trigger.type = engine::AnimatorControllerParameterType::Trigger;
  controller->parameters.push_back(trigger);
  // The only state has no transition that would use the trigger up, so once set it stays set and
  // GetBool can read it at the end.
  engine::AnimatorControllerLayer layer;
  layer.states.emplace_back().name = "Idle";
  controller->layers.push_back(layer);
  const auto symbol = [&controller](const char* name) {
    engine::Animator& animator = engine::CreateObject(name).AddComponent<engine::Animator>();
    animator.SetController(controller);
    return engine::Ref<engine::Animator>(animator);
  };
  const engine::Ref<engine::Animator> snapped = symbol("Snapped");
  const engine::Ref<engine::Animator> ready = symbol("Ready");
  const engine::Ref<engine::Animator> shown = symbol("Shown");

  slot.state = SlotState::snapping;
  Slot::OnScatterSymbolLanded.Raise(snapped->sceneObject(), 1);
  slot.state = SlotState::ready;
  Slot::OnScatterSymbolLanded.Raise(ready->sceneObject(), 2);
  const auto win = std::make_shared<SlotWinData>(0);
  // The second symbol has no animator, and the handler has to pass over it.
  win->symbols = {shown->sceneObject(), engine::CreateObject("NoAnimator")};
  Slot::OnLineWinDisplayed.Raise(win, true);

  // Both scatter landings raise the scene event, the snapped one included; only its animation is
  // held back.
  EXPECT_EQ(landed, 2);
  EXPECT_FALSE(snapped->GetBool("playwin"));
  EXPECT_TRUE(ready->GetBool("playwin"));
  EXPECT_TRUE(shown->GetBool("playwin"));
}

TEST_F(SlotGameCallbacksTest, WithoutDebugModeOnlyTheLinkedSymbolLineIsLogged) {
  Slot& slot = Machine(ThreeReels());
  AddAdapter<SlotGameEvents>(slot);
  const auto linesFrom = [this](std::size_t from) {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < log.lines().size(); ++i) texts.push_back(log.lines()[i].text);
    return texts;
  };

  slot.debugMode = false;
  // The starting index is taken after set-up, and the match below is exact, so a whole spin and
  // its landing must add no line of their own.
  std::size_t from = log.lines().size();
  slot.spinWithResult(Losing());
  ASSERT_TRUE(LandWithin(slot, 5.0));
  Slot::OnLinkedSymbolLanded.Raise(2, "Dragon");
  EXPECT_THAT(linesFrom(from), ElementsAre("OnLinkedSymbolLanded:2 : Dragon"));

  slot.debugMode = true;
  from = log.lines().size();
  slot.spinWithResult(Losing());
  EXPECT_THAT(linesFrom(from), ::testing::Contains("OnSpinBegin Callback"));
}

}  // namespace
}  // namespace slot_testing
