// The return computation that holds the shipped machines in their band, against cases worked
// out by hand and against the machine's own reels.
#include "tests/content/slot_return.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "casino/slots/slot.h"
#include "casino/slots/slot_machine_builder.h"
#include "tests/casino/slots/slot_test.h"

namespace {

using ::testing::HasSubstr;

enum Symbol { Apple, Star };

// Three reels with a three-row window and the middle row as their line: apples weigh 3, stars 1.
SlotMachineBuilder Machine() {
  SlotMachineBuilder builder("Slot");
  builder.Reels(3, 5, 1).SpriteSymbol("Apple", {1.0f, 1.0f}, 3).SpriteSymbol("Star", {1.0f, 1.0f}, 1);
  builder.Line({2, 2, 2}).Bet(1);
  return builder;
}

// A star clamped to one per reel: a reel draws it with chance 1/4 unless one of the four other
// symbols of its list is a star, so a star is followed by at least four others and stands at any
// one position with chance (1/4) / (1 + 4 × 1/4) = 1/8; a three-row window shows one with
// chance 3/8 and never two.
constexpr double kStarAtAPosition = 1.0 / 8.0;
constexpr double kStarInAWindow = 3.0 / 8.0;

// The builder makes its symbol templates in a running engine.
class SlotReturnTest : public slot_testing::SlotTest {};

double Binomial(int n, int k, double p) {
  return std::tgamma(n + 1) / (std::tgamma(k + 1) * std::tgamma(n - k + 1)) * std::pow(p, k) * std::pow(1 - p, n - k);
}

TEST_F(SlotReturnTest, UnclampedReelsPayByTheirWeightsAlone) {
  SlotMachineBuilder builder = Machine();
  builder.Set("Apples", SetsType::normal, {Apple}, {0, 0, 8})
      .Set("Stars", SetsType::scatter, {Star}, {0, 4, 16, 0, 0, 0, 0, 0, 0});
  const slot_odds::ReturnComputation computed = slot_odds::ComputeReturn(builder.config());
  ASSERT_EQ(computed.refusal, "");
  EXPECT_NEAR(computed.pays.line, 8.0 * std::pow(0.75, 3), 1e-12);
  // Two or three stars among the nine positions of the window.
  EXPECT_NEAR(computed.pays.scatter, 4.0 * Binomial(9, 2, 0.25) + 16.0 * Binomial(9, 3, 0.25), 1e-12);
  EXPECT_EQ(slot_odds::MostScatterHits(builder.config())[1], 9);
}

TEST_F(SlotReturnTest, AClampedSymbolStandsWhereItsClampLetsItAndFixedPaysIgnoreTheBet) {
  SlotMachineBuilder builder = Machine();
  builder.Clamp(Star, 1, 3)
      .Set("Apples", SetsType::normal, {Apple}, {0, 0, 8})
      .Set("Stars", SetsType::scatter, {Star}, {1, 1, 1});
  const auto hundredForThree = [](const std::string& set, int hits) -> std::optional<double> {
    if (set == "Stars" && hits == 3) return 100.0;
    return std::nullopt;
  };
  const slot_odds::ReturnComputation computed = slot_odds::ComputeReturn(builder.config(), hundredForThree);
  ASSERT_EQ(computed.refusal, "");
  EXPECT_NEAR(computed.pays.line, 8.0 * std::pow(1.0 - kStarAtAPosition, 3), 1e-12);
  const double three = std::pow(kStarInAWindow, 3);
  EXPECT_NEAR(computed.pays.scatter, 1.0 - std::pow(1.0 - kStarInAWindow, 3) - three, 1e-12);
  EXPECT_NEAR(computed.pays.fixedCredits, 100.0 * three, 1e-12);
  EXPECT_NEAR(computed.pays.ReturnAt(2, 5), computed.pays.line + (computed.pays.scatter + 20.0 * three) / 2, 1e-12);
  EXPECT_EQ(slot_odds::MostScatterHits(builder.config())[1], 3);
}

TEST_F(SlotReturnTest, WhatCannotBeComputedExactlyIsRefusedWithItsReason) {
  const struct {
    const char* name;
    void (*change)(SlotMachineBuilder&);
    const char* reason;
  } cases[] = {
      {"a chain",
       [](SlotMachineBuilder& b) {
         b.Chain("Pair", {Apple, Star});
       },
       "chain"},
      {"a total clamp below what the reels hold", [](SlotMachineBuilder& b) { b.Clamp(Star, 1, 2); },
       "ties the reels together"},
      {"a scatter that can show more hits than it pays",
       [](SlotMachineBuilder& b) {
         b.Set("Stars", SetsType::scatter, {Star}, {0, 4});
       },
       "Stars can show 3 hits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SlotMachineBuilder builder = Machine();
    builder.Set("Apples", SetsType::normal, {Apple}, {0, 0, 8});
    c.change(builder);
    EXPECT_THAT(slot_odds::ComputeReturn(builder.config()).refusal, HasSubstr(c.reason));
  }
}

TEST_F(SlotReturnTest, TheMachinesOwnReelsShowAClampedSymbolAtTheChanceWorkedOutAbove) {
  SlotMachineBuilder builder = Machine();
  builder.Clamp(Star, 1, 3).Set("Stars", SetsType::scatter, {Star}, {0, 0, 0});
  builder.Configure([](SlotConfig& config) {
    // A spin lasts its spin time less one second, the first reel's increment added.
    config.spinTime = 1.2f;
    config.spinTimeIncPerReel = 0.0f;
    config.easeOutTime = 0.1f;
  });
  Slot& slot = Create(builder);
  constexpr int kSpins = 400;
  int stars = 0;
  for (int spin = 0; spin < kSpins; ++spin) {
    slot.spin(true);
    ASSERT_TRUE(LandWithin(slot, 5.0));
    for (const auto& reel : slot.getResultArray()) stars += static_cast<int>(std::ranges::count(reel, Star));
  }
  // 1200 windows, each showing a star with chance 3/8: one standard error of the mean is 0.014,
  // and each spin draws every window anew. Within 0.05 (3.5 errors) the seeded run stands well
  // apart from 0.75, the stars an unclamped reel would show.
  EXPECT_NEAR(static_cast<double>(stars) / (3 * kSpins), kStarInAWindow, 0.05);
}

}  // namespace
