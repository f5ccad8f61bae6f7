/*
 * Poses a player-driven ouranosaurus at chosen times of two animation states and checks its
 * motion, sounds and flags. `Oura` has to be called after `Fresh` and before `Show`, since the
 * creature must have sensed the ground before its states are tried.
 */
#include "runner/creatures/oura_lp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runner/creatures/species_template.h"
#include "tests/runner/creatures/species_test.h"

namespace creatures_test {
namespace {

class OuraLPTest : public SpeciesTest {
 protected:
  // A started player-driven ouranosaurus, standing on the sensed ground.
  OuraLP& Oura() {
    // The step must follow the start, as it is the one in which the ground is sensed.
    OuraLP& oura = Started(AddOura({0.0f, 0.0f, 5.0f}, false));
    runtime.Step();
    return oura;
  }
};

// The limit is inclusive: at 0.8 the body still moves forward, at 0.85 it stands.
TEST_F(OuraLPTest, AShortStepStopsMovingPastFourFifthsYetStillSounds) {
  const struct {
    float time;
    int motion;
  } cases[] = {{0.5f, 1}, {0.8f, 1}, {0.85f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    Fresh();
    OuraLP& oura = Oura();
    Show(oura, "Oura|Step1", c.time);
    runtime.Step();
    EXPECT_EQ(ForwardSign(oura), c.motion);
  }
  // Frame 9 of the step sounds on ground wherever the body stands.
  Fresh();
  // Declared after the loop's last `Fresh`, so it refers to a creature of the new scene.
  OuraLP& oura = Oura();
  Show(oura, "Oura|Step1", 0.6f);
  runtime.Step();
  EXPECT_EQ(Played(*oura.source[1]), std::vector<std::string>{"Medstep"});
}

TEST_F(OuraLPTest, FallingBackToTheGroundSoundsTheFallAndLeavesItAlive) {
  // The sound is that of a heavy fall, so the flags are checked too: the creature must be neither
  // dead nor reset.
  OuraLP& oura = Oura();
  Show(oura, "Oura|ToRise1-", 0.47f);
  runtime.Step();
  EXPECT_EQ(Played(*oura.source[1]), std::vector<std::string>{"Largestep"});
  EXPECT_FALSE(oura.IsDead);
  EXPECT_FALSE(oura.OnReset);
}

}  // namespace
}  // namespace creatures_test
