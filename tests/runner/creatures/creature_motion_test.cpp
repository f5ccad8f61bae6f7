/*
 * Checks the forces that move a creature: the divisor that weakens its propulsion, the push and
 * turn of Move, gravity, and the hold on the ground. The divisor is tested as a plain function;
 * the rest runs on a started creature whose state is set by hand. Velocity changes are read
 * straight after the call, while accelerations show up only after a step of 0.02 s, so where each
 * test steps is part of what it checks.
 */
#include <gtest/gtest.h>

#include "engine/math/rotation.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_propulsion.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {
namespace {

// Some cases meet two rules and so fix their order: being on the ground wins over being in water
// and gives 2, while water wins over being a flier and gives 8. With nothing set, the walker
// counts as falling and also gets 8.
TEST(PropulsionDivisorTest, TheFirstRuleThatHoldsPicksTheDivisor) {
  const struct {
    const char* label;
    PropulsionMedium medium;
    float divisor;  // at drag 2
  } cases[] = {
      {"swimmer in the air", {.swimmer = true}, 2.0f},
      {"walker on ground in water", {.onGround = true, .inWater = true}, 2.0f},
      {"walker in water", {.inWater = true}, 8.0f},
      {"walker on the water surface", {.onWater = true}, 8.0f},
      {"flier in water", {.inWater = true, .flier = true}, 8.0f},
      {"flier in the air", {.flier = true}, 2.0f},
      {"jump", {.jumping = true}, 2.0f},
      {"falling walker", {}, 8.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_FLOAT_EQ(PropulsionDivisor(c.medium, 2.0f), c.divisor);
  }
}

class CreatureMotionTest : public CreatureTest {
 protected:
  // A started creature in water (divisor 8 whatever the drag), without drag, at full speed.
  TestSpecies& Swimming() {
    TestSpecies& creature = AddCreature("Mover", {0.0f, 0.0f, 5.0f});
    runtime.Step();
    creature.IsInWater = true;
    creature.speed = 1.0f;
    // Heading and rotation start out equal, so Move does not turn the creature unless a test
    // changes normAng.
    creature.normAng = creature.transform().rotation();
    return creature;
  }

  Manager& manager = AddManager();
};

TEST_F(CreatureMotionTest, AMoveIsAnAccelerationAndAJumpAVelocityChange) {
  TestSpecies& walker = Swimming();
  walker.Move({0.0f, 0.0f, 1.0f}, 80.0f, false);
  // Still zero before the step, which tells an acceleration from a velocity change.
  EXPECT_FLOAT_EQ(walker.body->velocity().z, 0.0f);
  runtime.Step();
  // 80 ÷ 8 × 0.665 for one step of 0.02 s.
  EXPECT_NEAR(walker.body->velocity().z, 6.65f * 0.02f, 1e-5f);

  TestSpecies& jumper = Swimming();
  jumper.Move({0.0f, 1.0f, 0.0f}, 80.0f, true);
  EXPECT_NEAR(jumper.body->velocity().y, 6.65f, 1e-5f);
}

TEST_F(CreatureMotionTest, AMoveTurnsTowardTheHeadingAndAnAttackTurnsAndPushesHarder) {
  TestSpecies& creature = Swimming();
  const engine::Quaternion start = creature.transform().rotation();
  creature.normAng = engine::FromEuler(0.0f, 90.0f, 0.0f);
  // A zero direction leaves the turn as the only effect.
  creature.Move({0.0f, 0.0f, 0.0f}, 80.0f, false);
  const engine::Quaternion once = engine::Lerp(start, creature.normAng, 0.025f);
  EXPECT_NEAR(engine::Angle(creature.transform().rotation(), once), 0.0f, 1e-2f);
  EXPECT_FLOAT_EQ(creature.body->velocity().z, 0.0f);

  // The attack is set up with both the ability and the animator's flag. It doubles the turn from
  // 0.025 to 0.05 and raises the push by half, from 6.65 to 9.975.
  creature.CanAttack = true;
  creature.anm->SetBool("Attack", true);
  const engine::Quaternion before = creature.transform().rotation();
  creature.Move({0.0f, 0.0f, 1.0f}, 80.0f, true);
  const engine::Quaternion twice = engine::Lerp(before, creature.normAng, 0.05f);
  EXPECT_NEAR(engine::Angle(creature.transform().rotation(), twice), 0.0f, 1e-2f);
  EXPECT_NEAR(creature.body->velocity().z, 6.65f * 1.5f, 1e-4f);
}

// From rest the pull is 50 × 2 × 2 × 0.02 = 4 downward. When rising at 1, drag first reduces the
// speed to 1 / 1.02 and the weaker pull of 20 then takes off 1.6, leaving about -0.62.
TEST_F(CreatureMotionTest, GravityPullsHarderWhenNotRising) {
  TestSpecies& creature = Swimming();
  creature.body->SetDrag(1.0f);
  creature.SetScale(2.0f);
  creature.ApplyGravity(2.0f);
  runtime.Step();
  EXPECT_NEAR(creature.body->velocity().y, -50.0f * 2.0f * 2.0f * 0.02f, 1e-4f);

  creature.body->SetVelocity({0.0f, 1.0f, 0.0f});
  creature.ApplyGravity(2.0f);
  runtime.Step();
  EXPECT_NEAR(creature.body->velocity().y, 1.0f / 1.02f - 20.0f * 2.0f * 2.0f * 0.02f, 1e-4f);
}

// The lift follows the height difference but stops at 1: 5 above gives 1, 0.25 below gives -0.25.
// A normal leaning 0.75 sideways still holds, while 0.8 along x or z slides and clears the
// behaviour count.
TEST_F(CreatureMotionTest, GroundHoldingPullsByAtMostTheSizeAndSteepSlopesPushOff) {
  const struct {
    const char* label;
    engine::Vector3 normal;
    float heightAbove;  // posY minus the body's height
    float lift;         // the velocity change
    bool slides;
  } cases[] = {
      {"flat, ground far above", {0.0f, 1.0f, 0.0f}, 5.0f, 1.0f, false},
      {"flat, ground just below", {0.0f, 1.0f, 0.0f}, -0.25f, -0.25f, false},
      {"slope at the limit", {0.75f, 0.66f, 0.0f}, 0.0f, 0.0f, false},
      {"steep along x", {0.8f, 0.6f, 0.0f}, 0.0f, 0.0f, true},
      {"steep along z", {0.0f, 0.6f, -0.8f}, 0.0f, 0.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TestSpecies& creature = Swimming();
    creature.IsInWater = false;
    creature.IsOnGround = true;
    creature.normal = c.normal;
    creature.behaviorCount = 300;
    creature.posY = creature.transform().position().y + c.heightAbove;
    creature.ApplyYPos();
    // Read before the step, since the lift is an immediate velocity change; the slide is an
    // acceleration and is read after it, 0.8 × 64 × 0.02 = 1.024 sideways.
    EXPECT_NEAR(creature.body->velocity().y, c.lift, 1e-5f);
    EXPECT_EQ(creature.behaviorCount, c.slides ? 0 : 300);
    runtime.Step();
    const engine::Vector3 slide =
        c.slides ? engine::Vector3(c.normal.x, -c.normal.y, c.normal.z) * 64.0f * 0.02f : engine::Vector3(0.0f);
    EXPECT_NEAR(creature.body->velocity().x, slide.x, 1e-4f);
    EXPECT_NEAR(creature.body->velocity().z, slide.z, 1e-4f);
  }
}

}  // namespace
}  // namespace creatures_test
