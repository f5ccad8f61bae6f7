/*
 * Tests rigid bodies directly on PhysicsWorld, by id and without scene components. Gravity is off
 * unless a test turns it on, so motion comes from the force, velocity or pose that the test gives.
 * Impulses and velocity changes can be read back straight after the call, while forces,
 * accelerations and gravity need a step of 0.02 s to act, and the expected values are worked out
 * from that length.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/world_fixture.h"

namespace engine::testing {
namespace {

class BodyTest : public WorldTest {
 protected:
  BodyTest() { world.SetGravity(Vector3(0.0f)); }
  BodyId Crate(Vector3 position, float mass) { return Body(position, Box("crate", position), false, mass); }
};

TEST_F(BodyTest, EachForceModeChangesVelocityAsMassPredicts) {
  struct Case {
    ForceMode mode;
    float mass;
    float expected;  // velocity along x after one step of a push of 10 along x
  };
  // Impulse and Force divide by the mass, and Force and Acceleration scale by the step. On a mass
  // of 2, a push of 10 gives 10 / 2 = 5 as an impulse, 5 x 0.02 = 0.1 as a force and 10 x 0.02 =
  // 0.2 as an acceleration.
  const Case cases[] = {
      {ForceMode::Impulse, 2.0f, 5.0f},
      {ForceMode::Impulse, 0.5f, 20.0f},
      {ForceMode::VelocityChange, 2.0f, 10.0f},
      {ForceMode::Force, 2.0f, 10.0f / 2.0f * kStep},
      {ForceMode::Acceleration, 2.0f, 10.0f * kStep},
  };
  for (const Case& c : cases) {
    // Each case gets its own world, since bodies left from earlier cases would sit at the same
    // place and collide.
    PhysicsWorld fresh;
    fresh.SetGravity(Vector3(0.0f));
    ColliderDesc desc;
    const ColliderId collider = fresh.AddCollider(desc);
    BodyDesc bodyDesc;
    bodyDesc.mass = c.mass;
    const BodyId body = fresh.AddBody(bodyDesc);
    fresh.AttachCollider(collider, body, Pose{});
    fresh.AddForce(body, {10, 0, 0}, c.mode);
    fresh.Step(kStep);
    EXPECT_NEAR(fresh.Velocity(body).x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    fresh.Step(kStep);  // forces last one step only
    EXPECT_NEAR(fresh.Velocity(body).x, c.expected, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST_F(BodyTest, GravityAndDragShapeAFall) {
  world.SetGravity({0, -10, 0});
  const BodyId falling = Crate({0, 10, 0}, 1.0f);
  // The three bodies are 5 apart so that they fall without touching.
  const BodyId floating = Body({5, 10, 0}, Box("balloon", {5, 10, 0}));
  world.SetUseGravity(floating, false);
  const BodyId dragged = Body({-5, 10, 0}, Box("feather", {-5, 10, 0}));
  // With a drag of 5 the terminal speed is 10 x 1.1 / 5 = 2.2, and 50 steps bring the fall within
  // the tolerance of it.
  world.SetDrag(dragged, 5.0f);
  Steps(50);
  EXPECT_NEAR(world.Velocity(falling).y, -10.0f, 1e-3f);
  // Velocity is updated before position, so the body falls further than the exact 5: the steps
  // cover 0.004 x 1, 0.004 x 2 and so on up to 50, which add up to 5.1 and leave y at 4.9.
  EXPECT_NEAR(world.BodyPose(falling).position.y, 10.0f - 0.5f * 10.0f - 0.5f * 10.0f * kStep, 0.02f);
  EXPECT_EQ(world.Velocity(floating), Vector3(0.0f));
  // Terminal speed where drag takes back what a step of gravity adds: g (1 + drag dt) / drag.
  EXPECT_NEAR(world.Velocity(dragged).y, -10.0f * (1.0f + 5.0f * kStep) / 5.0f, 0.03f);
}

TEST_F(BodyTest, FrozenAxesDoNotMove) {
  const BodyId body = Crate({0, 0, 0}, 1.0f);
  // The x part of the push and the whole torque act on frozen axes and must leave exactly 0. The
  // free y axis still moves 4 x 10 x 0.02 = 0.8.
  world.SetConstraints(body, kFreezePositionX | kFreezeRotation);
  world.AddForce(body, {3, 4, 0}, ForceMode::VelocityChange);
  world.AddTorque(body, {0, 0, 5}, ForceMode::VelocityChange);
  Steps(10);
  EXPECT_EQ(world.BodyPose(body).position.x, 0.0f);
  EXPECT_NEAR(world.BodyPose(body).position.y, 4 * 10 * kStep, 1e-4f);
  EXPECT_EQ(world.AngularVelocity(body), Vector3(0.0f));
}

TEST_F(BodyTest, TorqueModesScaleByInertiaOrNot) {
  const BodyId light = Crate({0, 0, 0}, 1.0f);
  const BodyId heavy = Body({5, 0, 0}, Box("heavy", {5, 0, 0}), false, 4.0f);
  world.SetAngularDrag(light, 0.0f);
  world.SetAngularDrag(heavy, 0.0f);
  // A velocity change ignores inertia, so masses of 1 and 4 end up with the same spin.
  for (BodyId body : {light, heavy}) {
    world.AddTorque(body, {0, 2, 0}, ForceMode::VelocityChange);
  }
  EXPECT_NEAR(world.AngularVelocity(light).y, 2.0f, 1e-4f);
  EXPECT_NEAR(world.AngularVelocity(heavy).y, 2.0f, 1e-4f);
  world.AddTorque(light, {0, 1, 0}, ForceMode::Impulse);
  // An impulse is divided by the inertia about its axis and added to the spin of 2 already there.
  // A uniform unit cube of mass 1 has an inertia of 1/6, which would add 6.
  EXPECT_NEAR(world.AngularVelocity(light).y, 2.0f + 1.0f / world.InertiaTensor(light).y, 1e-3f);
}

TEST_F(BodyTest, ExplosionsPushAwayAndFadeWithDistance) {
  const BodyId near = Crate({1, 0, 0}, 1.0f);
  const BodyId far = Body({3, 0, 0}, Box("far", {3, 0, 0}));
  const BodyId outside = Body({-5, 0, 0}, Box("outside", {-5, 0, 0}));
  for (BodyId body : {near, far, outside}) {
    // The push fades in a straight line to nothing at radius 4, by the distance to the body's
    // position and not to its surface: at 1 it is 10 x (1 - 1/4) = 7.5, at 3 it is 2.5, and 5 is
    // out of reach.
    world.AddExplosionForce(body, 10.0f, {0, 0, 0}, 4.0f, 0.0f, ForceMode::VelocityChange);
  }
  EXPECT_NEAR(world.Velocity(near).x, 10.0f * 0.75f, 1e-4f);
  EXPECT_NEAR(world.Velocity(far).x, 10.0f * 0.25f, 1e-4f);
  EXPECT_EQ(world.Velocity(outside), Vector3(0.0f));
}

TEST_F(BodyTest, SleepStopsABodyUntilWokenOrPushed) {
  const BodyId body = Crate({0, 0, 0}, 1.0f);
  world.SetVelocity(body, {1, 0, 0});
  // Sleeping has to win over the velocity just set, or three steps would carry the crate 0.06
  // along x.
  world.Sleep(body);
  EXPECT_TRUE(world.IsSleeping(body));
  Steps(3);
  EXPECT_EQ(world.BodyPose(body).position, Vector3(0.0f));
  // A push wakes the body by itself, with no call to WakeUp.
  world.AddForce(body, {1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(world.IsSleeping(body));
  world.Sleep(body);
  world.WakeUp(body);
  EXPECT_FALSE(world.IsSleeping(body));
}

TEST_F(BodyTest, AKinematicPlatformMovedByItsPoseCarriesWhatRestsOnIt) {
  world.SetGravity({0, -9.81f, 0});
  const BodyId platform = Body({0, 0, 0}, Box("platform", {0, 0, 0}, {4, 1, 4}), true);
  // The platform's top at 0.5 plus the crate's half height of 0.5 gives a resting height of 1.
  const BodyId crate = Body({0, 1.0f, 0}, Box("crate", {0, 1.0f, 0}));
  Steps(25);  // settle
  const float startX = world.BodyPose(crate).position.x;
  for (int i = 1; i <= 50; ++i) {
    // Moving 0.02 per step of 0.02 s is a speed of 1, which the crate has to take over through
    // friction.
    world.SetBodyPose(platform, {{0.02f * static_cast<float>(i), 0, 0}, {1, 0, 0, 0}});
    world.Step(kStep);
  }
  EXPECT_NEAR(world.BodyPose(platform).position.x, 1.0f, 1e-5f);
  // Friction catches up with the platform's sudden start within a few steps, then holds on.
  EXPECT_NEAR(world.Velocity(crate).x, 1.0f, 0.02f);
  // The platform travels 1. The crate loses a little of that while it catches up.
  EXPECT_GT(world.BodyPose(crate).position.x - startX, 0.85f);
  EXPECT_NEAR(world.BodyPose(crate).position.y, 1.0f, 0.05f);
}

TEST_F(BodyTest, KinematicBodiesIgnoreForcesAndTurningDynamicLetsThemFall) {
  world.SetGravity({0, -10, 0});
  const BodyId body = Body({0, 5, 0}, Box("crate", {0, 5, 0}), true);
  // The impulse must be dropped, not stored: if it came back when the body turns dynamic, the
  // crate would shoot up instead of falling.
  world.AddForce(body, {0, 100, 0}, ForceMode::Impulse);
  Steps(5);
  EXPECT_EQ(world.BodyPose(body).position.y, 5.0f);
  world.SetKinematic(body, false);
  Steps(5);
  EXPECT_LT(world.BodyPose(body).position.y, 5.0f);
}

TEST_F(BodyTest, RemovingABodyLeavesItsCollidersWhereItWas) {
  const ColliderId box = Box("crate", {0, 0, 0});
  const BodyId body = Body({0, 0, 0}, box);
  world.SetVelocity(body, {10, 0, 0});
  Steps(5);
  world.RemoveBody(body);
  EXPECT_FALSE(world.AttachedBody(box));
  // A speed of 10 over 5 steps of 0.02 s covers 1. The collider stays there and still answers
  // queries, though no body holds it any more.
  EXPECT_NEAR(world.ColliderBounds(box).center.x, 1.0f, 1e-4f);
  EXPECT_TRUE(world.CheckSphere({1, 0, 0}, 0.1f, {}));
}

}  // namespace
}  // namespace engine::testing
