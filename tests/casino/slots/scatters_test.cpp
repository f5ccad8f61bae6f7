/*
 * Checks the three scatter counters, which start from stored or default values, grow by chance
 * from frame to frame and are written to the preferences every frame. Even the first frame may add
 * 1 to a counter, so tests without a fixed seed check ranges. The long test seeds the shared
 * generator and replays its draws to get exact values.
 */
#include "casino/slots/scatters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/math/random.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

class ScattersTest : public SlotTest {
 protected:
  Scatters& AddScatters() { return engine::CreateObject("Scatters").AddComponent<Scatters>(); }

  // The default of -1 keeps a missing key from passing as a counter value.
  std::array<int, 3> Stored() const {
    return {engine::Preferences::GetInt("Scatter5", -1), engine::Preferences::GetInt("Scatter6", -1),
            engine::Preferences::GetInt("Scatter7", -1)};
  }
};

TEST_F(ScattersTest, APersistentMachineReadsTheStoredCounters) {
  Create(ThreeReels());
  engine::Preferences::SetInt("Scatter5", 1234);
  engine::Preferences::SetInt("Scatter6", 12345);
  engine::Preferences::SetInt("Scatter7", 123456);
  Scatters& scatters = AddScatters();
  runtime.Step();
  // At most one counter grows in a frame, so the sum may exceed the stored values by no more than
  // 1.
  EXPECT_LE(scatters.GetScatter(0) + scatters.GetScatter(1) + scatters.GetScatter(2), 1234 + 12345 + 123456 + 1);
  EXPECT_GE(scatters.GetScatter(0), 1234);
  EXPECT_GE(scatters.GetScatter(1), 12345);
  EXPECT_GE(scatters.GetScatter(2), 123456);
}

TEST_F(ScattersTest, AResetAfterGrowthReadsTheStartValueAgain) {
  Create(ThreeReels());
  Scatters& scatters = AddScatters();
  runtime.Step();
  scatters.scatters[1] = 10007;
  scatters.ResetScatter(1);
  EXPECT_EQ(scatters.GetScatter(1), 10000);
}

TEST_F(ScattersTest, TenThousandFramesAddAboutFortyNineStepsAndWriteTheKeysEveryFrame) {
  constexpr std::uint32_t kSeed = 20261228;
  constexpr int kFrames = 10000;
  Create(ThreeReels());
  Scatters& scatters = AddScatters();
  runtime.Step();
  const std::array<int, 3> before = scatters.scatters;

  // Seeding comes after the first step, so that step's draws cannot shift the replay.
  engine::Random::Seed(kSeed);
  for (int frame = 0; frame < kFrames; ++frame) {
    // Deleting the keys first proves that each frame writes all three, including frames in which
    // no counter changes.
    for (const char* key : Scatters::kKeys) engine::Preferences::DeleteKey(key);
    runtime.Step();
    ASSERT_EQ(Stored(), scatters.scatters) << "frame " << frame;
  }

  // The same draws, replayed: nothing else in these frames draws from the shared generator.
  engine::RandomSource replay(kSeed);
  std::array<int, 3> expected = before;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The upper bound is exclusive, so 49 of the 9999 possible values (9951 to 9999) add a step.
    // The second draw happens only on such a hit, and drawing it every frame would put the replay
    // out of step.
    if (replay.Range(1, 10000) > 9950) ++expected[static_cast<std::size_t>(replay.Range(0, 3))];
  }
  EXPECT_EQ(scatters.scatters, expected);
  const int steps =
      (scatters.scatters[0] - before[0]) + (scatters.scatters[1] - before[1]) + (scatters.scatters[2] - before[2]);
  EXPECT_GE(steps, 30);
  EXPECT_LE(steps, 70);
}

}  // namespace
}  // namespace slot_testing
