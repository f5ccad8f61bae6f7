/*
 * Checks what reels draw and how they land: scatter anticipation, clamps, chains, weights, a
 * machine that can draw nothing, and reuse of pooled symbols. Each test builds a small machine
 * whose weights or frozen symbols make one rule decide the outcome. Most then spin, step frames
 * through LandWithin and read the landed reels, while the weight test asks a reel for symbols
 * directly. Handlers that watch a spin are added before it starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "casino/slots/slot_symbol.h"
#include "engine/math/random.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

using ::testing::ElementsAre;

// Counts copies of the symbol templates it sits on, made and destroyed.
class CopyCounter : public engine::Behaviour {
  ENGINE_COMPONENT(CopyCounter)

 public:
  CopyCounter() = default;
  // Cloning a template copies its components and so runs this constructor; the default one, used
  // when the component is first added to a template, is not counted.
  CopyCounter(const CopyCounter& other) : engine::Behaviour(other) { ++made; }
  ~CopyCounter() override { ++gone; }
  // Shared by the whole process and not reset here. The pool test compares made with an absolute
  // 60, so copies made by an earlier test would shift it.
  static inline int made = 0;
  static inline int gone = 0;
};

class SlotReelTest : public SlotTest {};

TEST_F(SlotReelTest, TwoScatterHitsMakeTheLaterReelsAnticipate) {
  SlotMachineBuilder builder("Slot");
  builder.Reels(5, 5, 1);
  for (const char* name : {"Cherry", "Bell", "Bar"}) builder.SpriteSymbol(name, {1.0f, 1.0f});
  // The scatter is never drawn: the frozen window puts one on each of the first two reels.
  builder.SpriteSymbol("Star", {1.0f, 1.0f}, 0).Clamp(3, 1);
  // Only the second flag is set, in step with anticipation starting at two hits.
  builder.Set("Stars", SetsType::scatter, {3}, {0, 0, 5}, {false, true, false, false}).Line({1, 1, 1, 1, 1});
  Slot& slot = Create(builder);
  // Indexed by reel and then row, with a symbol index as the value: 3 is Star.
  slot.frozenPositions[0][1] = 3;
  slot.frozenPositions[1][0] = 3;
  struct Begun {
    int reel;
    std::vector<bool> anticipating;
    std::vector<int> remaining;
  };
  std::vector<Begun> begun;
  // The flags and step counts change as the reels go on, so each event stores its own copy.
  Slot::OnAnticipationScatterBegin.Add([&](const SlotScatterHitData& hit) {
    Begun entry{hit.reel, {}, {}};
    for (const auto& [key, reel] : slot.reels) {
      entry.anticipating.push_back(reel->anticipation);
      entry.remaining.push_back(reel->symbolsSpinRemaining);
    }
    begun.push_back(entry);
  });
  std::vector<int> hits;
  // Packs reel and running hit count into one number: 22 is reel 2 with the second hit.
  Slot::OnScatterSymbolHit.Add([&](const SlotScatterHitData& hit) { hits.push_back(hit.reel * 10 + hit.hits); });
  slot.spin();
  ASSERT_TRUE(LandWithin(slot, 15.0));

  EXPECT_THAT(hits, ElementsAre(11, 22));
  std::vector<int> reels;
  for (const Begun& entry : begun) reels.push_back(entry.reel);
  // Reel 2 gives reels 3 to 5 more steps, reel 3 (no hit, still two) reels 4 and 5, and so on.
  EXPECT_THAT(reels, ElementsAre(2, 2, 2, 3, 3, 4));
  // Entry 2 is the last event of reel 2 and entry 4 the last of reel 3. All later reels have their
  // extra steps by then, but the flag has moved on just to the next reel to land.
  EXPECT_THAT(begun[2].anticipating, ElementsAre(false, false, true, false, false));
  for (int key = 2; key < 5; ++key) EXPECT_GE(begun[2].remaining[key], 60) << key;
  EXPECT_THAT(begun[4].anticipating, ElementsAre(false, false, true, true, false)) << "reel 3 clears its own after";
}

// Cherry outweighs Bell 100 to 1, so without a limit it fills nearly the whole machine. One per
// reel would still allow 3 on three reels, so a total of at most 2 shows the second clamp at work.
// With the per-reel clamp at 0, the total of 2 is not applied.
TEST_F(SlotReelTest, ClampsLimitCopiesPerReelAndInTotalOnlyWithAPerReelClamp) {
  for (const bool perReel : {true, false}) {
    SCOPED_TRACE(perReel ? "per reel 1" : "total 2 only");
    SlotMachineBuilder builder("Slot");
    builder.SpriteSymbol("Cherry", {1.0f, 1.0f}, 100).SpriteSymbol("Bell", {1.0f, 1.0f}, 1).Line({1, 1, 1});
    builder.Set("Bells", SetsType::normal, {1}, {0, 0, 5});
    builder.Clamp(0, perReel ? 1 : 0, 2);
    Slot& slot = Create(builder);
    for (int spin = 0; spin < 3; ++spin) {
      slot.spin(true);
      ASSERT_TRUE(LandWithin(slot, 5.0));
      for (const auto& [key, reel] : slot.reels) {
        if (perReel) {
          EXPECT_LE(reel->countOf(0), 1);
        }
      }
      if (perReel) {
        EXPECT_LE(slot.getSymbolCountCurrentlyTotal(0), 2);
      } else {
        EXPECT_GT(slot.getSymbolCountCurrentlyTotal(0), 2);
      }
    }
    // The first machine is destroyed and a frame passes before the second is built, so the two do
    // not run side by side.
    engine::Destroy(slot.sceneObject());
    runtime.Step();
  }
}

TEST_F(SlotReelTest, DrawingAChainsBottomBringsItsMembersAboveIt) {
  SlotMachineBuilder builder("Slot");
  for (const char* name : {"Base", "Middle", "Crown", "Bell"}) builder.SpriteSymbol(name, {1.0f, 1.0f}, 5);
  builder.Chain("Tower", {0, 1, 2}).Line({1, 1, 1}).Set("Bells", SetsType::normal, {3}, {0, 0, 5});
  Slot& slot = Create(builder);
  int chains = 0;
  for (int spin = 0; spin < 5; ++spin) {
    slot.spin(true);
    ASSERT_TRUE(LandWithin(slot, 5.0));
    for (const auto& [key, reel] : slot.reels) {
      std::vector<int> column;
      for (const auto& symbol : reel->symbols) column.push_back(symbol->GetComponent<SlotSymbol>()->symbolIndex);
      // Columns run from top to bottom. A chain bottom in row 0 or 1 has no room for both members
      // above it, so the check starts at row 2: 2, 1, 0 from the top is a full chain.
      for (std::size_t i = 2; i < column.size(); ++i) {
        if (column[i] != 0) continue;
        ++chains;
        EXPECT_EQ(column[i - 1], 1);
        EXPECT_EQ(column[i - 2], 2);
      }
    }
  }
  // Without this, five spins that showed no full chain would pass with nothing checked.
  EXPECT_GT(chains, 0);
}

TEST_F(SlotReelTest, WeightsOneOneEightDrawTheThirdSymbolFourTimesInFive) {
  SlotMachineBuilder builder("Slot");
  builder.SpriteSymbol("Cherry", {1.0f, 1.0f}, 1).SpriteSymbol("Bell", {1.0f, 1.0f}, 1);
  builder.SpriteSymbol("Bar", {1.0f, 1.0f}, 8).Line({1, 1, 1});
  Slot& slot = Create(builder);
  // Seeded after Create, so the counted draws start at the seed whatever was drawn while building.
  // The expected share is 8 / (1 + 1 + 8) = 0.8, and its standard deviation over 10000 draws is
  // 0.004, well inside the tolerance.
  engine::Random::Seed(2024);
  SlotReel& reel = *slot.reels.at(0);
  int third = 0;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) third += reel.getSymbol() == 2 ? 1 : 0;
  EXPECT_NEAR(third / double{kDraws}, 0.8, 0.02);
}

TEST_F(SlotReelTest, BrokenConfigurationsAreReportedAndNeverHang) {
  SlotMachineBuilder builder("Slot");
  // Nothing can be drawn: the one symbol is inactive.
  builder.SpriteSymbol("Cherry", {1.0f, 1.0f}).Line({1, 1, 1});
  builder.Configure([](SlotConfig& config) { config.symbolInfo[0].active = false; });
  engine::Instantiate(builder.BuildTemplate());
  const auto errors = TakeErrors();
  // Each accepts an empty list, so the list must be shown to hold errors first.
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors,
              ::testing::Each(std::string(
                  "ERROR: No symbol can be drawn on this reel: check weights, clamps and chains in Symbol Setup.")));
}

TEST_F(SlotReelTest, PooledSymbolsAreReusedAndAMachineEnabledAgainSpinsAgain) {
  SlotMachineBuilder builder = ThreeReels();
  // Added to the templates before Create, so that the copies in the pool carry the counter. The
  // expected 4 * 15 is four symbols times 3 reels of 5 rows.
  for (const auto& symbol : builder.config().symbolPrefabs) symbol->AddComponent<CopyCounter>();
  Slot& slot = Create(builder);
  EXPECT_EQ(CopyCounter::made, 4 * 15) << "a reel height per reel of every symbol";
  const int made = CopyCounter::made;
  const int gone = CopyCounter::gone;
  slot.spin();
  ASSERT_TRUE(LandWithin(slot, 5.0));
  EXPECT_EQ(CopyCounter::made, made);
  EXPECT_EQ(CopyCounter::gone, gone);

  // Disabling empties the pool and enabling builds it again with one entry per symbol; the spin
  // that follows shows that the new pool serves the reels.
  slot.sceneObject().SetActive(false);
  EXPECT_TRUE(slot.pool.empty());
  slot.sceneObject().SetActive(true);
  ASSERT_EQ(slot.pool.size(), 4u);
  EXPECT_TRUE(slot.poolContainer);
  slot.spin();
  ASSERT_TRUE(LandWithin(slot, 5.0));
  for (const auto& column : slot.getResultArray()) EXPECT_EQ(column.size(), 3u);
}

}  // namespace
}  // namespace slot_testing
