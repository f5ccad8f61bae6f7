/*
 * Tests the character mover of the physics world by applying small motions step by step and
 * comparing where the capsule ends up. The fixture puts a hero just above a floor, and tests then
 * add walls, triggers or a second walker around it. The step and slope tests build a fresh world
 * per case instead, so that no case inherits obstacles or positions from another. MoveCharacter
 * resolves the motion and returns the sides that collided, while contact events are collected over
 * calls to Step.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/world_fixture.h"

namespace engine::testing {
namespace {

// A 40 x 1 x 40 floor whose top is at y = 0.
void AddFloor(PhysicsWorld& world) {
  ColliderDesc floor;
  floor.shape = BoxShape{Vector3(0.0f), {40, 1, 40}};
  floor.pose.position = {0, -0.5f, 0};
  world.AddCollider(floor);
}

class CharacterTest : public WorldTest {
 protected:
  CharacterTest() {
    Floor();
    CharacterSettings settings;
    settings.center = {0, 1, 0};  // feet at the object's origin
    // Set explicitly because the expected resting height and wall distances below are computed
    // from 0.02.
    settings.skinWidth = 0.02f;
    hero = world.AddCharacter({{0, 0.05f, 0}, {1, 0, 0, 0}}, settings, 0, const_cast<char*>("hero"));
  }
  std::uint32_t Move(Vector3 motion) { return world.MoveCharacter(hero, motion, kStep); }
  Vector3 Feet() const { return world.CharacterPosition(hero); }
  // Walks along +x with gravity for the given number of steps.
  void Walk(int steps, float speed = 2.0f) {
    for (int i = 0; i < steps; ++i) {
      // The downward part is a constant speed, not an accelerating fall; it keeps the character
      // pressed to the floor as it walks.
      Move(Vector3(speed, -1.0f, 0) * kStep);
    }
  }

  ColliderId hero;
};

TEST_F(CharacterTest, FallingOntoTheFloorGroundsItAtTheSkinWidth) {
  // Asks for a drop of 0.5 from a height of 0.05, but only 0.03 is possible before the feet rest
  // one skin width above the floor.
  EXPECT_EQ(Move({0, -0.5f, 0}), kCollidedBelow);
  EXPECT_NEAR(Feet().y, 0.02f, 2e-3f);
  // The velocity comes from the distance actually covered, 0.03 in one step, not from the 0.5
  // requested.
  EXPECT_NEAR(world.CharacterVelocity(hero).y, -0.03f / kStep, 0.1f);
  ASSERT_EQ(world.CharacterHits(hero).size(), 1u);
  EXPECT_EQ(NameOf(world.CharacterHits(hero)[0].collider), "floor");
  EXPECT_NEAR(world.CharacterHits(hero)[0].normal.y, 1.0f, 1e-3f);
  EXPECT_EQ(Move({0, 0.5f, 0}), kCollidedNone);  // rising: in the air
}

TEST_F(CharacterTest, AWallStopsItsWayAndItSlidesAlong) {
  Box("wall", {2, 1, 0}, {1, 4, 10});  // face at x = 1.5
  Move({0, -0.1f, 0});
  std::uint32_t flags = kCollidedNone;
  for (int i = 0; i < 50; ++i) {
    flags = Move(Vector3(2, -1, 2) * kStep);
  }
  EXPECT_EQ(flags, kCollidedSides | kCollidedBelow);
  // The wall's face at 1.5 less the capsule radius of 0.5 and the skin of 0.02 leaves the centre
  // at x = 0.98.
  EXPECT_NEAR(Feet().x, 1.5f - 0.5f - 0.02f, 0.01f);
  EXPECT_NEAR(Feet().z, 2.0f, 0.05f);  // the motion into the wall is lost, the rest kept
}

TEST_F(CharacterTest, ItClimbsStepsUpToTheStepOffsetOnly) {
  struct Case {
    float stepHeight;
    bool climbs;
  };
  // The two heights lie on either side of the default step offset, which the settings below leave
  // unchanged.
  for (const Case c : {Case{0.25f, true}, Case{0.45f, false}}) {
    PhysicsWorld fresh;
    AddFloor(fresh);
    ColliderDesc step;
    // The box is centred on the floor plane, so twice the height puts its top exactly at
    // stepHeight; the lower half is sunk in the floor.
    step.shape = BoxShape{Vector3(0.0f), {4, c.stepHeight * 2, 4}};
    step.pose.position = {3, 0, 0};  // near face at x = 1
    fresh.AddCollider(step);
    CharacterSettings settings;
    settings.center = {0, 1, 0};
    const ColliderId walker = fresh.AddCharacter({{0, 0, 0}, {1, 0, 0, 0}}, settings, 0, nullptr);
    // Unhindered, 60 steps at speed 2 would end near x = 2.4, well past the face at x = 1. A
    // blocked walker stops with its centre about one radius before the face, hence the 0.55 bound.
    for (int i = 0; i < 60; ++i) {
      fresh.MoveCharacter(walker, Vector3(2, -1, 0) * kStep, kStep);
    }
    const Vector3 feet = fresh.CharacterPosition(walker);
    if (c.climbs) {
      EXPECT_GT(feet.x, 1.5f) << c.stepHeight;
      EXPECT_NEAR(feet.y, c.stepHeight + settings.skinWidth, 0.02f) << c.stepHeight;
    } else {
      EXPECT_LT(feet.x, 0.55f) << c.stepHeight;
      EXPECT_NEAR(feet.y, settings.skinWidth, 0.02f) << c.stepHeight;
    }
    EXPECT_TRUE(fresh.CharacterFlags(walker) & kCollidedBelow) << c.stepHeight;
  }
}

TEST_F(CharacterTest, SlopesBeyondTheLimitAreNotClimbed) {
  for (const float degrees : {30.0f, 60.0f}) {
    PhysicsWorld fresh;
    AddFloor(fresh);
    ColliderDesc ramp;
    ramp.shape = BoxShape{Vector3(0.0f), {10, 0.2f, 10}};
    // Rises along +x from about x = 2.
    const Quaternion tilt = glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1));
    // The offset places the centre so that the upper edge of the low end, local (-5, 0.1), falls
    // on (2, 0) at either angle. The foot of the ramp is thus level with the floor and offers no
    // step.
    ramp.pose = {Vector3(2, 0, 0) + tilt * Vector3(5, -0.1f, 0), tilt};
    fresh.AddCollider(ramp);
    CharacterSettings settings;
    settings.center = {0, 1, 0};
    // Kept small so that climbing in steps does not stand in for climbing the slope.
    settings.stepOffset = 0.1f;
    const ColliderId walker = fresh.AddCharacter({{0, 0.01f, 0}, {1, 0, 0, 0}}, settings, 0, nullptr);
    for (int i = 0; i < 100; ++i) {
      fresh.MoveCharacter(walker, Vector3(3, -2, 0) * kStep, kStep);
    }
    const float climbed = fresh.CharacterPosition(walker).y;
    // The default limit, in degrees, decides which outcome is expected, so it must lie between 30
    // and 60 for both branches to be tested.
    if (degrees <= settings.slopeLimit) {
      EXPECT_GT(climbed, 1.5f) << degrees;
    } else {
      EXPECT_LT(climbed, 0.3f) << degrees;
    }
  }
}

TEST_F(CharacterTest, ItIsSeenByQueriesAndTriggersButNotByItsOwnMoves) {
  Move({0, -0.1f, 0});
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({-5, 1, 0}, {1, 0, 0}, 100.0f, {}, &hit));
  EXPECT_EQ(hit.collider, hero);
  EXPECT_FALSE(world.Raycast(Feet() + Vector3(0, 1, 0), {1, 0, 0}, 100.0f, {}));  // from inside

  ContactLog log;
  world.SetContactListener(&log);
  Box("zone", {3, 1, 0}, Vector3(1.0f), 0, true);
  // Ends with the first step that logs anything, so the hero still overlaps the zone when
  // collisions are turned off below. The capsule must cover about 2 units to reach the face at x =
  // 2.5, roughly 50 steps, and 100 is only the upper limit.
  for (int i = 0; i < 100 && log.lines.empty(); ++i) {
    Walk(1);
    world.Step(kStep);
  }
  EXPECT_THAT(log.Take(), ::testing::ElementsAre("enter trigger hero <- zone", "enter trigger zone <- hero"));

  CharacterSettings ghost = world.Settings(hero);
  ghost.detectCollisions = false;
  world.SetSettings(hero, ghost);
  // The hero has not moved, so the exits come from the changed setting alone, and only once the
  // world is stepped.
  world.Step(kStep);
  EXPECT_THAT(log.Take(), ::testing::ElementsAre("exit trigger hero <- zone", "exit trigger zone <- hero"));
}

TEST_F(CharacterTest, AnotherMoverWalksThroughItWhileItDetectsNoCollisions) {
  Move({0, -0.1f, 0});
  CharacterSettings settings = world.Settings(hero);
  const ColliderId walker =
      world.AddCharacter({{-3, 0.05f, 0}, {1, 0, 0, 0}}, settings, 0, const_cast<char*>("walker"));
  // Answers how far along x the walker got in two seconds toward and past the hero.
  const auto walkFrom = [&](float x) {
    // Puts the walker back at the start, so that the runs differ only in the hero's settings.
    world.SetColliderPose(walker, {{x, 0.05f, 0}, {1, 0, 0, 0}}, Vector3(1.0f));
    for (int i = 0; i < 100; ++i) world.MoveCharacter(walker, Vector3(3, -1, 0) * kStep, kStep);
    return world.CharacterPosition(walker).x;
  };
  // Two radii of 0.5 and one skin width separate the centres when the walker is stopped by the
  // hero at x = 0. With nothing in the way, 100 steps at speed 3 carry it from -3 to 3.
  EXPECT_NEAR(walkFrom(-3), -1.0f - settings.skinWidth, 0.01f) << "stopped at the hero's capsule";

  settings.detectCollisions = false;
  world.SetSettings(hero, settings);
  EXPECT_NEAR(walkFrom(-3), 3.0f, 0.01f) << "passed through";
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({-5, 1, 0}, {1, 0, 0}, 100.0f, {}, &hit));
  EXPECT_EQ(hit.collider, hero) << "queries still see it";

  settings.detectCollisions = true;
  world.SetSettings(hero, settings);
  EXPECT_NEAR(walkFrom(-3), -1.0f - settings.skinWidth, 0.01f) << "stopped again";
}

TEST_F(CharacterTest, ItIsPushedOutOfWhatItWasPlacedInside) {
  Box("crate", {0.4f, 0.5f, 0});
  // Setting the pose does not resolve overlaps, so the hero now stands inside the crate, whose
  // near face is at x = -0.1. The next move has no sideways part, so any change in x comes from
  // being pushed out, to -0.6 or beyond.
  world.SetColliderPose(hero, {{0, 0.02f, 0}, {1, 0, 0, 0}}, Vector3(1.0f));
  Move({0, -0.01f, 0});
  EXPECT_LT(Feet().x, 0.4f - 0.5f - 0.5f + 1e-3f);
}

}  // namespace
}  // namespace engine::testing
