/*
 * Checks how a creature senses what is under and around it, and what it derives from that: ground
 * height and normal, foot contacts, water state, the body's constraints and the tilt it aims for.
 * The tests build a terrain ramp or a tilted slab, start a creature on it and call GetGroundPos
 * through one helper, then read the creature's public fields. Ground can be found from the terrain
 * data or by raycast, depending on the manager's UseRaycast. The ground and the manager are set up
 * before the creature's first step, so that step already runs with them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/height_field.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/terrain.h"
#include "engine/physics/terrain_collider.h"
#include "runner/creatures/creature.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {
namespace {

using Ik = Creature::IkType;

// Holds the scene builders for these tests. It adds no manager itself, because the tests need
// different water heights and ray settings.
class CreatureGroundTest : public CreatureTest {
 protected:
  // A started creature at `position`, on dry ground as far as the water goes.
  TestSpecies& Standing(engine::Vector3 position) {
    TestSpecies& creature = AddCreature("Walker", position);
    creature.CanWalk = true;
    runtime.Step();
    return creature;
  }
  // Ground sensing of the body alone, or with the given hind legs.
  static void Sense(Creature& creature, Ik kind = Ik::None, const Creature::Bone& rightAnkle = {},
                    const Creature::Bone& leftAnkle = {}) {
    // An empty bone stands for a limb the creature lacks, so with the default arguments there is
    // no leg to sense.
    const Creature::Bone none;
    creature.GetGroundPos(kind, none, none, rightAnkle, none, none, leftAnkle, none, none, none, none, none, none,
                          0.0f);
  }
  // A terrain 100 m square from (-50, 0, -50) rising by `rise` along x, with its collider.
  void Ramp(float rise) {
    // With two samples along x the height is (x + 50) / 100 × rise, the same for any z within the
    // terrain.
    auto field = std::make_shared<engine::HeightField>(2, 2, std::vector<float>{0.0f, rise, 0.0f, rise},
                                                       engine::Vector2(100.0f));
    engine::SceneObject& ground = engine::CreateObject("Terrain");
    ground.transform().SetPosition({-50.0f, 0.0f, -50.0f});
    ground.AddComponent<engine::Terrain>().SetTerrainData(field);
    ground.AddComponent<engine::TerrainCollider>().SetTerrainData(field);
    // Passes the new placement to the physics at once, so that queries made before the next step
    // can find the collider.
    engine::Physics::SyncTransforms();
  }
  // A slab whose top passes through `top`, turned by `rotation`.
  void Slab(engine::Vector3 top, engine::Quaternion rotation, engine::Vector3 size = {50.0f, 1.0f, 50.0f}) {
    engine::SceneObject& slab = engine::CreateObject("Slab");
    slab.transform().SetRotation(rotation);
    // The half metre is half of the slab's thickness, turned along with it. It holds for a size of
    // 1 in y, so another thickness would move the top away from the given point.
    slab.transform().SetPosition(top - rotation * engine::Vector3(0.0f, 0.5f, 0.0f));
    slab.AddComponent<engine::BoxCollider>().SetSize(size);
    engine::Physics::SyncTransforms();
  }
};

// Senses the same spot twice, first from the terrain and then by rays, and expects the same height
// and normal. A rise of 20 over 100 m is about 11 degrees and holds the creature; 150 is about 56
// degrees and pushes it off.
TEST_F(CreatureGroundTest, RaysAndTheTerrainAgreeOnARampAndTooSteepARampPushesOff) {
  const struct {
    float rise;
    bool pushesOff;
  } cases[] = {{20.0f, false}, {150.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rise);
    // Clears the scene first, so the ramp of the previous case cannot be sensed in this one.
    Restart();
    Ramp(c.rise);
    Manager& manager = AddManager([](Manager& m) { m.WaterAlt = -100.0f; });
    // At x = 10 the ramp has climbed 60 of its 100 metres: 12 for the gentle case, 90 for the
    // steep one.
    const float height = 0.6f * c.rise;
    TestSpecies& creature = Standing({10.0f, height, 10.0f});
    Sense(creature);
    const float terrainY = creature.posY;
    const engine::Vector3 terrainNormal = creature.normal;
    EXPECT_NEAR(terrainY, height, 1e-3f);
    EXPECT_LT(terrainNormal.x, 0.0f);
    manager.UseRaycast = true;
    Sense(creature);
    EXPECT_NEAR(creature.posY, terrainY, 1e-3f);
    EXPECT_NEAR(glm::distance(creature.normal, terrainNormal), 0.0f, 1e-3f);
    EXPECT_TRUE(creature.IsOnGround);

    // A count that ApplyYPos sets to zero is the sign of a push-off, so it has to start at
    // something else.
    creature.behaviorCount = 300;
    creature.ApplyYPos();
    EXPECT_EQ(creature.behaviorCount == 0, c.pushesOff);
  }
}

TEST_F(CreatureGroundTest, AFootOverAHoleKeepsTheBodysGround) {
  AddManager([](Manager& m) {
    m.UseRaycast = true;
    m.WaterAlt = -100.0f;
  });
  // Ground tilted 10 degrees ends half a metre right of the body; the right foot is beyond it.
  Slab({0.0f, 0.0f, 0.0f}, engine::FromEuler(0.0f, 0.0f, 10.0f), {11.0f, 1.0f, 20.0f});
  TestSpecies& creature = Standing({0.0f, 0.0f, 0.0f});
  engine::SceneObject& right = engine::CreateObject("RightAnkle", creature.transform());
  // The slab's half width of 5.5 reaches about x = 5.42 once tilted by 10 degrees, so a foot at 6
  // has nothing below it.
  right.transform().SetPosition({6.0f, 0.5f, 0.0f});
  engine::SceneObject& left = engine::CreateObject("LeftAnkle", creature.transform());
  left.transform().SetPosition({-1.0f, 0.5f, 0.0f});
  creature.IsOnGround = true;
  Sense(creature, Ik::LgBiped, right.transform(), left.transform());
  const Creature::LegState& overHole = creature.legs[Creature::kBackRight];
  const Creature::LegState& onGround = creature.legs[Creature::kBackLeft];
  EXPECT_GT(std::abs(creature.normal.x), 0.1f);
  // The missing foot takes over the body's normal and height exactly, hence the strict comparison.
  EXPECT_EQ(overHole.norm, creature.normal);
  EXPECT_FLOAT_EQ(overHole.hit.y, creature.posY);
  EXPECT_NEAR(glm::distance(onGround.norm, creature.normal), 0.0f, 1e-3f);
  // One metre to the side on a 10 degree slope changes the height by about 0.18, which proves that
  // this foot was sensed on its own.
  EXPECT_GT(std::abs(onGround.hit.y - creature.posY), 0.1f);
}

// The creature stands at height 0 with its centre of mass at 1. A surface at 0.5 covers the
// position but not the centre, so it counts as on the water; at 2 it covers both and counts as in
// the water.
TEST_F(CreatureGroundTest, WaterIsJudgedByTheCentreOfMass) {
  Manager& manager = AddManager();
  TestSpecies& creature = Standing({0.0f, 0.0f, 0.0f});
  // The body's centre of mass a metre above the creature's position.
  engine::SceneObject& hull = engine::CreateObject("Hull", creature.transform());
  hull.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  auto& body = hull.AddComponent<engine::Rigidbody>();
  // Without this the hull's body would start to fall during the step and its centre would leave
  // the height the cases rely on.
  body.SetUseGravity(false);
  creature.body = body;
  runtime.Step();
  ASSERT_NEAR(creature.body->worldCenterOfMass().y, 1.0f, 1e-3f);
  const struct {
    float surface;
    bool onWater;
    bool inWater;
  } cases[] = {{-1.0f, false, false}, {0.5f, true, false}, {2.0f, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.surface);
    manager.WaterAlt = c.surface;
    Sense(creature);
    EXPECT_FLOAT_EQ(creature.waterY, c.surface);
    EXPECT_EQ(creature.IsOnWater, c.onWater);
    EXPECT_EQ(creature.IsInWater, c.inWater);
  }
}

// Zero health frees the body completely and slows its recovery from overlaps to 0.25. Eating locks
// x, z and rotation but leaves y free, stops the recovery and clears the crouch. A living, free
// creature keeps just its roll locked, and loses that lock while lastHit is running.
TEST_F(CreatureGroundTest, TheBodysRecoveryAndFreedomFollowItsState) {
  AddManager();
  const struct {
    const char* label;
    float health;
    bool constrained;
    float lastHit;
    float depenetration;
    std::uint32_t constraints;
  } cases[] = {
      {"dead", 0.0f, false, 0.0f, 0.25f, engine::kConstraintsNone},
      {"eating", 100.0f, true, 0.0f, 0.0f,
       engine::kFreezePositionX | engine::kFreezePositionZ | engine::kFreezeRotation},
      {"free", 100.0f, false, 0.0f, 5.0f, engine::kFreezeRotationZ},
      {"reeling from a hit", 100.0f, false, 10.0f, 5.0f, engine::kConstraintsNone},
  };
  TestSpecies& creature = Standing({0.0f, 0.0f, 0.0f});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    creature.Health = c.health;
    creature.IsConstrained = c.constrained;
    creature.lastHit = c.lastHit;
    // Starts above zero so that the reset while eating can be seen.
    creature.crouch = 0.5f;
    Sense(creature);
    EXPECT_FLOAT_EQ(creature.body->maxDepenetrationVelocity(), c.depenetration);
    EXPECT_EQ(creature.body->constraints(), c.constraints);
    if (c.constrained) {
      EXPECT_FLOAT_EQ(creature.crouch, 0.0f);
    }
  }
}

// A walker follows the slope up to 45 degrees of pitch and 10 of roll: -60 becomes -45, 30 becomes
// 10, and -5 stays as it is. A flier takes the slope unchanged.
TEST_F(CreatureGroundTest, AWalkerTiltsWithTheGroundWithinItsLimitsAndAFlierFully) {
  const struct {
    const char* label;
    engine::Quaternion ground;
    bool flies;
    float pitch;
    float roll;
  } cases[] = {
      {"walker uphill", engine::FromEuler(-60.0f, 0.0f, 0.0f), false, -45.0f, 0.0f},
      {"walker across", engine::FromEuler(0.0f, 0.0f, 30.0f), false, 0.0f, 10.0f},
      {"walker on a gentle slope", engine::FromEuler(0.0f, 0.0f, -5.0f), false, 0.0f, -5.0f},
      {"flier uphill", engine::FromEuler(-60.0f, 0.0f, 0.0f), true, -60.0f, 0.0f},
      {"flier across", engine::FromEuler(0.0f, 0.0f, 30.0f), true, 0.0f, 30.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    AddManager([](Manager& m) {
      // The slab is a box collider and not a terrain, so it has to be found by rays.
      m.UseRaycast = true;
      m.WaterAlt = -100.0f;
    });
    Slab({0.0f, 0.0f, 0.0f}, c.ground);
    TestSpecies& creature = Standing({0.0f, 0.0f, 0.0f});
    creature.CanFly = c.flies;
    creature.anm->SetFloat("Turn", 0.0f);
    Sense(creature);
    ASSERT_TRUE(creature.IsOnGround);
    const engine::Vector3 heading = engine::ToEuler(creature.normAng);
    // DeltaAngle from 0 gives the signed angle, so 315 compares as -45.
    EXPECT_NEAR(engine::DeltaAngle(0.0f, heading.x), c.pitch, 0.05f);
    EXPECT_NEAR(engine::DeltaAngle(0.0f, heading.z), c.roll, 0.05f);
  }
}

}  // namespace
}  // namespace creatures_test
