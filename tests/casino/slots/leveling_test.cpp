/*
 * Checks how experience becomes a level, how an award is stored and shown on the meter, and where
 * the experience starts from. Leveling looks up the machine by name on the first frame, and that
 * machine's persistence flag decides between the stored value and the scene value. Scatters is
 * checked beside it in two tests because it follows the same flag. Stored keys must therefore be
 * set before the runtime steps.
 */
#include "casino/slots/leveling.h"

#include <gtest/gtest.h>

#include "casino/slots/scatters.h"
#include "casino/slots/slot_credits.h"
#include "tests/casino/slots/slot_test.h"

namespace slot_testing {
namespace {

class LevelingTest : public SlotTest {
 protected:
  // A Leveling that is its own meter, on a new object beside the machine.
  Leveling& AddLeveling(int sceneExperience) {
    // The object is inactive while the component is added and filled in, so code that runs on
    // activation already finds the experience and the meter.
    engine::SceneObject& object = engine::CreateObject("Leveling");
    object.SetActive(false);
    Leveling& leveling = object.AddComponent<Leveling>();
    leveling.currentXP = sceneExperience;
    leveling.xpMeter = object;
    object.SetActive(true);
    return leveling;
  }
};

// With a base of 50, level 3 begins at 2 * 2 * 50 = 200 and level 4 at 450. For 10000 the level is
// 15, from 14 * 14 * 50 = 9800 to 15 * 15 * 50 = 11250, so 200 of 1450 points are done. GetLevel
// also refreshes the bounds and the fraction, so it is called before they are read.
TEST_F(LevelingTest, TheCurveBeginsLevelLAtLMinusOneSquaredTimesTheBase) {
  struct Case {
    int experience, level, from, to;
    float fraction;
  };
  Leveling& leveling = AddLeveling(0);
  for (const Case& c :
       {Case{0, 1, 0, 50, 0.0f}, Case{49, 1, 0, 50, 0.98f}, Case{50, 2, 50, 200, 0.0f}, Case{199, 2, 50, 200, 0.99333f},
        Case{200, 3, 200, 450, 0.0f}, Case{10000, 15, 9800, 11250, 200.0f / 1450.0f}}) {
    SCOPED_TRACE(c.experience);
    leveling.currentXP = c.experience;
    EXPECT_EQ(leveling.GetLevel(), c.level);
    EXPECT_EQ(leveling.xpToCurrent, c.from);
    EXPECT_EQ(leveling.xpToNext, c.to);
    EXPECT_NEAR(leveling.percentToNext, c.fraction, 1e-5f);
  }
}

TEST_F(LevelingTest, AnAwardAddsStoresAndStretchesTheMeter) {
  Leveling& leveling = AddLeveling(100);
  leveling.AwardXp(99);
  EXPECT_EQ(leveling.currentXP, 199);
  EXPECT_EQ(engine::Preferences::GetInt("CurrentXP"), 199);
  // The meter's x scale is the fraction of the level: 199 lies 149 points into the 150 between 50
  // and 200.
  EXPECT_NEAR(leveling.xpMeter->transform().localScale().x, 0.99333f, 1e-5f);
  leveling.AwardXp(-1000);
  EXPECT_EQ(leveling.currentXP, 0);
}

// A base of 0 would put a zero divisor into the curve. The level stays 0 and the meter keeps its
// full scale, but the award is not lost.
TEST_F(LevelingTest, WithoutABaseAnAwardIsStoredButNoLevelIsComputed) {
  Leveling& leveling = AddLeveling(0);
  leveling.xpBase = 0;
  leveling.AwardXp(500);
  EXPECT_EQ(leveling.currentXP, 500);
  EXPECT_EQ(engine::Preferences::GetInt("CurrentXP"), 500);
  EXPECT_EQ(leveling.GetLevel(), 0);
  EXPECT_EQ(leveling.xpToNext, 0);
  EXPECT_EQ(leveling.xpMeter->transform().localScale().x, 1.0f);
}

TEST_F(LevelingTest, APersistentMachineWithoutStoredKeysStartsFromTheStartValues) {
  Slot& slot = Create(ThreeReels(), "VuvazUzed");
  // The keys are deleted after the machine is created, so nothing stored during its creation can
  // be taken for a saved value.
  engine::Preferences::DeleteAll();
  Leveling& leveling = AddLeveling(0);
  Scatters& scatters = engine::CreateObject("Scatters").AddComponent<Scatters>();
  runtime.Step();
  EXPECT_EQ(leveling.slot.get(), &slot);
  EXPECT_EQ(leveling.currentXP, 0);
  EXPECT_EQ(leveling.GetLevel(), 1);
  EXPECT_EQ(scatters.slot.get(), &slot);
  EXPECT_EQ(scatters.scatterResets, (std::array<int, 3>{1000, 10000, 100000}));
  // The first frame may have added 1 to one of them.
  EXPECT_GE(scatters.GetScatter(0), 1000);
  EXPECT_GE(scatters.GetScatter(1), 10000);
  EXPECT_GE(scatters.GetScatter(2), 100000);
  EXPECT_LE(scatters.GetScatter(0) + scatters.GetScatter(1) + scatters.GetScatter(2), 111001);
}

TEST_F(LevelingTest, APersistentStartTakesTheStoredExperienceWithoutAddingTheSceneValue) {
  Create(ThreeReels(), "VuvazUzed");
  engine::Preferences::SetInt("CurrentXP", 500);
  Leveling& leveling = AddLeveling(120);
  runtime.Step();
  // Adding the scene value would give 620. Level 4 runs from 450 to 800, so the meter shows 50 of
  // 350.
  EXPECT_EQ(leveling.currentXP, 500);
  EXPECT_EQ(engine::Preferences::GetInt("CurrentXP"), 500);
  EXPECT_EQ(leveling.GetLevel(), 4);
  EXPECT_NEAR(leveling.xpMeter->transform().localScale().x, 50.0f / 350.0f, 1e-5f);
  EXPECT_TRUE(leveling.xpMeter->activeSelf());

  // The next start finds the same experience: nothing grows from one start to the next.
  RestartRuntime();
  Create(ThreeReels(), "VuvazUzed");
  engine::Preferences::SetInt("CurrentXP", 500);
  Leveling& again = AddLeveling(120);
  runtime.Step();
  EXPECT_EQ(again.currentXP, 500);
}

TEST_F(LevelingTest, AMachineThatIsNotPersistentKeepsTheSceneValues) {
  Slot& slot = Create(ThreeReels(), "VuvazUzed");
  // The flag must be cleared before the first step, which is when the starting values are chosen.
  slot.refs.credits->persistant = false;
  engine::Preferences::SetInt("CurrentXP", 500);
  engine::Preferences::SetInt("Scatter6", 12345);
  Leveling& leveling = AddLeveling(120);
  Scatters& scatters = engine::CreateObject("Scatters").AddComponent<Scatters>();
  runtime.Step();
  EXPECT_EQ(leveling.currentXP, 120);
  EXPECT_GE(scatters.GetScatter(1), 10000);
  EXPECT_LE(scatters.GetScatter(1), 10001);
}

TEST_F(LevelingTest, WithoutAMachineNamedVuvazUzedTheSceneValueStaysAndAnErrorSaysWhy) {
  Create(ThreeReels(), "Other");
  engine::Preferences::SetInt("CurrentXP", 500);
  Leveling& leveling = AddLeveling(120);
  runtime.Step();
  EXPECT_EQ(leveling.currentXP, 120);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                              "Leveling found no machine named VuvazUzed; the experience starts at its scene value"});
}

}  // namespace
}  // namespace slot_testing
