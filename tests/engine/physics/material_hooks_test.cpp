#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Bullet combines the materials of touching objects through two process-wide hooks. Our worlds
// average them, and leave the hooks as they found them for anything else that uses Bullet.
TEST(PhysicsMaterialHooks, AWorldAveragesMaterialsAndLeavesBulletsHooksAsTheyWere) {
  const CalculateCombinedCallback friction = gCalculateCombinedFrictionCallback;
  const CalculateCombinedCallback restitution = gCalculateCombinedRestitutionCallback;
  float highestRise = 0.0f;
  {
    PhysicsWorld world;
    ColliderDesc floor;
    floor.shape = BoxShape{Vector3(0.0f), {20, 1, 20}};
    floor.pose.position = {0, -0.5f, 0};
    floor.material.bounciness = 0.0f;
    world.AddCollider(floor);
    ColliderDesc ball;
    ball.shape = SphereShape{Vector3(0.0f), 0.5f};
    ball.pose.position = {0, 2, 0};
    ball.material.bounciness = 1.0f;
    BodyDesc body;
    body.pose.position = ball.pose.position;
    const BodyId id = world.AddBody(body);
    world.AttachCollider(world.AddCollider(ball), id, Pose{});
    EXPECT_EQ(gCalculateCombinedFrictionCallback, friction);
    EXPECT_EQ(gCalculateCombinedRestitutionCallback, restitution);
    for (int i = 0; i < 100; ++i) {
      world.Step(0.02f);
      highestRise = std::max(highestRise, world.Velocity(id).y);
    }
    EXPECT_EQ(gCalculateCombinedFrictionCallback, friction);
    EXPECT_EQ(gCalculateCombinedRestitutionCallback, restitution);
  }
  // Bullet's own rule multiplies the two, and 1 x 0 would not bounce; their average does.
  EXPECT_GT(highestRise, 1.0f);
  EXPECT_EQ(gCalculateCombinedFrictionCallback, friction);
  EXPECT_EQ(gCalculateCombinedRestitutionCallback, restitution);
}

}  // namespace
}  // namespace engine
