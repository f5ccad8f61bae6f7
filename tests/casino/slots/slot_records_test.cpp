/*
 * Pins the values that slot records start with, the text a win writes about its pay, and the shape
 * of a machine right after creation. The record defaults are read from plain objects and need no
 * running engine. The creation tests pass a builder to Create, which wakes the machine and steps
 * one frame, so they read bets, reels and sizes as they stand after start-up, before a spin.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "casino/slots/slot_credits.h"
#include "casino/slots/slot_compute.h"
#include "casino/slots/slot_errors.h"
#include "casino/slots/slot_lines.h"
#include "casino/slots/slot_wins.h"
#include "casino/slots/slot_records.h"
#include "engine/text/culture.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using ::testing::ElementsAre;

// A configuration that leaves a setting out runs with these values, so a changed default changes
// such machines too. The spin tests also rest on some of them, such as 0.5 and 0.033 for the
// number of steps.
TEST(SlotRecords, NewRecordsHoldTheirDefaults) {
  const SlotSymbolInfo info;
  EXPECT_TRUE(info.active);
  EXPECT_FALSE(info.linked);
  EXPECT_EQ(info.link, 0);
  EXPECT_EQ(info.clampPerReel, 0);
  EXPECT_EQ(info.linkPosition, LinkPosition::Top);
  const SetsWrapper set;
  EXPECT_TRUE(set.allowWilds);
  EXPECT_FALSE(set.explicitOrder);
  EXPECT_EQ(set.typeofSet, SetsType::normal);
  EXPECT_THAT(FrequencyWrapper(5).freq, ElementsAre(1, 1, 1, 1, 1));
  EXPECT_EQ(dUruz::SaveEditor().returnPercentItterations, 10000);
  EXPECT_TRUE(dUruz::SaveEditor().showNotificationsPanel);
  EXPECT_FALSE(dUruz::SaveEditor().showReturnPanel);

  // The constructor argument fills just the line number; pay, matches and text stay empty until a
  // win is computed.
  const SlotWinData win(4);
  EXPECT_EQ(win.lineNumber, 4);
  EXPECT_EQ(win.setType, SetsType::normal);
  EXPECT_EQ(win.paid, 0);
  EXPECT_EQ(win.matches, 0);
  EXPECT_EQ(win.readout, "");
  EXPECT_TRUE(win.symbols.empty());
  const SlotScatterHitData hit(3);
  EXPECT_EQ(hit.reel, 3);
  EXPECT_EQ(hit.hits, 0);
  EXPECT_FALSE(hit.wasAnticipating);
  EXPECT_FALSE(hit.symbol);

  const SlotConfig config;
  EXPECT_TRUE(config.debugMode);
  EXPECT_EQ(config.activeRNG, pRNGs::RngNativeDotNet);
  EXPECT_EQ(config.reelHeight, 5);
  EXPECT_EQ(config.reelIndent, 1);
  EXPECT_EQ(config.numberOfReels, 3);
  EXPECT_FLOAT_EQ(config.spinTime, 1.0f);
  EXPECT_FLOAT_EQ(config.spinTimeIncPerReel, 0.5f);
  EXPECT_FLOAT_EQ(config.spinningSpeed, 0.033f);
  EXPECT_FLOAT_EQ(config.easeOutTime, 0.5f);
  EXPECT_EQ(config.reelEase, engine::Ease::OutElastic);
  EXPECT_TRUE(config.usePool);
  EXPECT_EQ(config.displayLineBoxes, 0);
}

class SlotWinTextTest : public test_support::EngineTest {};

// The text is built inside setPaid with the culture current at that call, so the same 1500 reads
// differently after the switch to German.
TEST_F(SlotWinTextTest, SetPaidWritesThePayWithTheCulturesThousandsSeparator) {
  SlotWinData win(0);
  win.matches = 3;
  win.setName = "Sevens";
  win.setPaid(1500);
  EXPECT_EQ(win.paid, 1500);
  EXPECT_EQ(win.readout, "3 Sevens pays 1,500");
  engine::Culture::SetCurrent(engine::Culture::German());
  win.setPaid(1500);
  EXPECT_EQ(win.readout, "3 Sevens pays 1.500");
}

class SlotCreationTest : public SlotTest {};

// No Bet call is made on the builder, so the single bet of 1 comes from the machine itself, and
// the credits start on it.
TEST_F(SlotCreationTest, AMachineMadeWithAnEmptyBetTableOffersOneEnabledBetOfOne) {
  SlotMachineBuilder builder("Slot");
  for (const char* name : {"Cherry", "Bell"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
  builder.Line({1, 1, 1});
  Slot& slot = Create(builder);
  ASSERT_EQ(slot.betsPerLine.size(), 1u);
  EXPECT_EQ(slot.betsPerLine[0].value, 1);
  EXPECT_TRUE(slot.betsPerLine[0].canBet);
  // The plain record holds 0 here; on a created machine with three reels it is 3.
  EXPECT_EQ(slot.displayLineBoxes, 3);
  EXPECT_EQ(slot.state, SlotState::ready);
  EXPECT_TRUE(slot.refs.credits && slot.refs.wins && slot.refs.compute && slot.refs.lines);
  EXPECT_EQ(slot.refs.credits->betPerLine, 1);
}

TEST_F(SlotCreationTest, ReelsAreLaidOutSideBySideAroundTheMachine) {
  SlotMachineBuilder builder = ThreeReels();
  // Symbols are 1 wide and 50 percent padding adds 0.5, so the reels stand at -1.5, 0 and 1.5.
  builder.Configure([](SlotConfig& config) { config.horizontalReelPaddingPercent = 50.0f; });
  Slot& slot = Create(builder);
  ASSERT_EQ(slot.reels.size(), 3u);
  // Keys count from 0, while object names and reelIndex count from 1.
  for (int key = 0; key < 3; ++key) {
    const SlotReel& reel = *slot.reels.at(key);
    EXPECT_EQ(reel.sceneObject().name(), "Reel" + std::to_string(key + 1));
    EXPECT_EQ(reel.reelIndex, key + 1);
    EXPECT_EQ(reel.symbols.size(), 5u);
    // 1.5 apart, the middle reel on the machine.
    EXPECT_FLOAT_EQ(reel.transform().localPosition().x, 1.5f * static_cast<float>(key - 1));
  }
  // The result holds the visible window alone: 5 symbols less one indent row at each end leaves 3
  // per reel.
  EXPECT_EQ(slot.getResultArray().size(), 3u);
  EXPECT_EQ(slot.getResultArray()[0].size(), 3u);
}

TEST_F(SlotCreationTest, MeshSymbolsAreMeasuredByTheirMeshAndUndrawnOnesAreAConfigurationError) {
  SlotMachineBuilder meshes("Slot");
  meshes.MeshSymbol("Cube", {2.0f, 3.0f, 1.0f}).Line({1, 1, 1});
  const SlotReel& reel = *Create(meshes).reels.at(0);
  EXPECT_FLOAT_EQ(reel.symbolWidth, 2.0f);
  EXPECT_FLOAT_EQ(reel.symbolHeight, 3.0f);

  // With nothing drawn there is no size to measure, and each of the three reels reports it.
  SlotMachineBuilder undrawn("Slot");
  undrawn.UndrawnSymbol("Ghost").Line({1, 1, 1});
  Create(undrawn);
  const std::string missing(SlotErrors::MISSING_RENDERER);
  EXPECT_THAT(TakeErrors(), ElementsAre(missing, missing, missing)) << "one per reel";
}

}  // namespace
}  // namespace slot_testing
