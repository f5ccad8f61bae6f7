/*
 * Checks what RotateBone does to a creature's posture on successive calls: the speed left while
 * turning, the bending of hips and knees toward the ground, and the crouch after a hit. Each call
 * moves these values one step further, so the tests set the inputs by hand, call it repeatedly and
 * compare the values along the way. No physics step runs between the calls.
 */
#include <gtest/gtest.h>

#include "engine/math/rotation.h"
#include "runner/creatures/creature.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {
namespace {

using Ik = Creature::IkType;

class CreaturePostureTest : public CreatureTest {
 protected:
  TestSpecies& Standing() {
    TestSpecies& creature = AddCreature("Walker", {0.0f, 0.0f, 5.0f});
    creature.CanWalk = true;
    runtime.Step();
    // Set by hand after the step, because the legs bend toward the ground only while this is true.
    creature.IsOnGround = true;
    return creature;
  }

  Manager& manager = AddManager([](Manager& m) { m.UseIK = true; });
};

// The speed falls in a straight line with the size of the turn, whichever side it is on: half of
// 67.5 leaves half of 0.5. Beyond 67.5 it stays at zero and does not go negative.
TEST_F(CreaturePostureTest, PropulsionFallsToNothingAtSixtySevenAndAHalfDegreesOff) {
  TestSpecies& creature = Standing();
  const struct {
    float turn;
    float speed;
  } cases[] = {{0.0f, 0.5f}, {33.75f, 0.25f}, {-33.75f, 0.25f}, {67.5f, 0.0f}, {120.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turn);
    creature.anm->SetFloat("Turn", c.turn);
    creature.RotateBone(Ik::LgBiped, 65.0f, 0.0f, true, 0.5f);
    EXPECT_NEAR(creature.speed, c.speed, 1e-5f);
  }
  // An attack keeps the push it had.
  creature.anm->SetFloat("Turn", 0.0f);
  // Brings the speed back to 0.5 first; otherwise the attack would keep the zero of the last case.
  creature.RotateBone(Ik::LgBiped, 65.0f, 0.0f, true, 0.5f);
  creature.OnAttack = true;
  creature.anm->SetFloat("Turn", 90.0f);
  creature.RotateBone(Ik::LgBiped, 65.0f, 0.0f, true, 0.5f);
  EXPECT_FLOAT_EQ(creature.speed, 0.5f);
}

TEST_F(CreaturePostureTest, LegAmountsEaseTowardTheGroundWithinTheirLimits) {
  const struct {
    Ik kind;
    float front;
    float hind;
    float easing;
  } cases[] = {{Ik::Convex, 55.0f, 55.0f, 0.1f},
               {Ik::Quad, 50.0f, 50.0f, 0.1f},
               {Ik::Flying, 100.0f, 60.0f, 0.25f},
               {Ik::SmBiped, 60.0f, 60.0f, 0.1f},
               {Ik::LgBiped, 55.0f, 55.0f, 0.1f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    TestSpecies& creature = Standing();
    for (Creature::LegState& leg : creature.legs) {
      leg.alt = 20.0f;
      leg.kneeAngle = 40.0f;
    }
    creature.RotateBone(c.kind, 0.0f, 0.0f, false, 0.5f);
    // One call covers a tenth of the way to the target, so the hip goes to -2 and the knee to 4.
    // The flying kind covers a quarter: -5 and 10.
    EXPECT_NEAR(creature.legs[Creature::kFrontRight].hip, -20.0f * c.easing, 1e-4f);
    EXPECT_NEAR(creature.legs[Creature::kBackLeft].knee, 40.0f * c.easing, 1e-4f);
    // Ground far above the feet: the hips stop at their limits.
    for (Creature::LegState& leg : creature.legs) leg.alt = 500.0f;
    // Many calls give the easing time to arrive, and the checks inside catch any overshoot on the
    // way.
    for (int call = 0; call < 200; ++call) {
      creature.RotateBone(c.kind, 0.0f, 0.0f, false, 0.5f);
      ASSERT_GE(creature.legs[Creature::kFrontLeft].hip, -c.front);
      ASSERT_GE(creature.legs[Creature::kBackRight].hip, -c.hind);
    }
    EXPECT_FLOAT_EQ(creature.legs[Creature::kFrontLeft].hip, -c.front);
    EXPECT_FLOAT_EQ(creature.legs[Creature::kBackRight].hip, -c.hind);
    // Off the ground the legs ease back to their pose by a tenth per call.
    creature.IsOnGround = false;
    creature.RotateBone(c.kind, 0.0f, 0.0f, false, 0.5f);
    // The way back is a tenth for the flying kind too: a hind limit of 60 gives -54.
    EXPECT_NEAR(creature.legs[Creature::kBackRight].hip, -0.9f * c.hind, 1e-3f);
  }
}

TEST_F(CreaturePostureTest, AHitCrouchesTheWalkerForFiftyStepsThenItStraightens) {
  TestSpecies& creature = Standing();
  creature.Crouch_Max = 2.0f;
  creature.lastHit = 50.0f;
  int crouched = 0;
  // The cap of 100 ends the loop if lastHit never lands exactly on zero, and the count below then
  // fails.
  while (creature.lastHit != 0.0f && crouched < 100) {
    creature.RotateBone(Ik::LgBiped, 65.0f, 0.0f, true, 0.5f);
    ++crouched;
    EXPECT_GT(creature.crouch, 0.0f);
  }
  EXPECT_EQ(crouched, 50);
  // The crouch settles at half of Crouch_Max, 1 out of 2.
  EXPECT_NEAR(creature.crouch, 1.0f, 1e-3f);
  for (int call = 0; call < 40; ++call) creature.RotateBone(Ik::LgBiped, 65.0f, 0.0f, true, 0.5f);
  EXPECT_NEAR(creature.crouch, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace creatures_test
