/*
 * Puts creatures in small scenes and checks which goal their AI picks, how it carries the goal out
 * and when it drops it. A goal is a behaviour name, a target position, perhaps a target object,
 * and a countdown, all fields that the tests set and read. Some tests call AICore, FindFood,
 * FindPath or ExecuteBehavior directly, others let runtime steps drive the creature. Walker holds
 * off the status tick, so a search that waits for it runs only when a test allows it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_goals.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {
namespace {

namespace goals = creature_goals;
constexpr int kWaterLayer = 4;

class CreatureAITest : public CreatureTest {
 protected:
  // A started walker with no goal at `position`, facing `yaw`, its status tick held off so the
  // test decides when it comes.
  TestSpecies& Walker(const std::string& name, engine::Vector3 position, float yaw = 0.0f) {
    TestSpecies& creature = AddCreature(name, position);
    creature.transform().SetRotation(engine::FromEuler(0.0f, yaw, 0.0f));
    creature.CanWalk = true;
    runtime.Step();
    HoldTick(creature);
    // A step without a tick, so the searches that follow a tick wait for the next one.
    runtime.Step();
    return creature;
  }
  // Creatures made after the manager woke join its list the way a spawn does.
  TestSpecies& Listed(TestSpecies& creature) {
    creature.main->creaturesList.push_back(creature.sceneObject());
    return creature;
  }
  static void HoldTick(Creature& creature) {
    // The counter starts again from 0 with a limit of a million, which no test comes near.
    creature.loop = 0.0f;
    creature.loopTick = 1e6f;
  }
  // The next fixed step of `creature` runs its status tick.
  static void TickNext(Creature& creature) {
    creature.loopTick = 0.5f;
    creature.loop = 1.0f;
  }
  static void ClearGoal(Creature& creature) {
    // A zero position stands for no goal; the tests below also wait for it as the sign that a goal
    // has ended.
    creature.targetPosition = engine::Vector3(0.0f);
    creature.targetObject = {};
  }
  engine::SceneObject& Box(const std::string& name, engine::Vector3 centre, engine::Vector3 size, int layer = 0) {
    engine::SceneObject& box = engine::CreateObject(name);
    box.SetLayer(layer);
    box.transform().SetPosition(centre);
    box.AddComponent<engine::BoxCollider>().SetSize(size);
    // Lets physics queries see the box straight away, since a test may search without stepping
    // after it places one.
    engine::Physics::SyncTransforms();
    return box;
  }

  Manager& manager = AddManager([](Manager& m) {
    m.waterLayer = kWaterLayer;
    m.TimeAfterDead = 0;
  });
};

// The yaw of a point seen from the creature, against its heading, in degrees.
float YawOff(const Creature& creature, engine::Vector3 point) {
  // The height is left out, so a point above or below counts by its direction alone. The sign
  // tells the side, and callers who need only the size take the absolute value.
  const engine::Vector3 to = point - creature.transform().position();
  return engine::SignedAngle(creature.transform().forward(), {to.x, 0.0f, to.z}, {0.0f, 1.0f, 0.0f});
}

TEST_F(CreatureAITest, AContentWalkerWandersAheadFourToTenLengths) {
  engine::Random::Seed(11);
  TestSpecies& creature = Walker("Wanderer", {3.0f, 0.0f, 4.0f}, 60.0f);
  // Distances are measured in body lengths: a length of 6 would put the target between 24 and 60
  // away.
  const float length = creature.boxscale.z;
  for (int trial = 0; trial < 200; ++trial) {
    ClearGoal(creature);
    creature.AICore(1, 2, 3, 4, 5, 6, 7);
    ASSERT_EQ(creature.behavior, goals::kToPath);
    EXPECT_EQ(creature.behaviorCount, 4000);
    const float distance = glm::distance(creature.targetPosition, creature.transform().position());
    EXPECT_GE(distance, 4.0f * length - 1e-3f);
    EXPECT_LE(distance, 10.0f * length + 1e-3f);
    EXPECT_LE(std::abs(YawOff(creature, creature.targetPosition)), 45.0f + 1e-3f);
  }
}

TEST_F(CreatureAITest, AThirstyWalkerGoesForWaterAboutSixtyFourTimesInSeventyFive) {
  engine::Random::Seed(3);
  Box("Lake", {0.0f, -1.0f, 0.0f}, {500.0f, 1.0f, 500.0f}, kWaterLayer);
  TestSpecies& creature = Walker("Thirsty", {0.0f, 0.0f, 0.0f});
  creature.Hydration = 10.0f;
  int water = 0;
  // Whole-number arithmetic gives 750 * 64 = 48000, then 48000 / 75 = 640. The order matters, as
  // 64 / 75 taken first would be 0.
  constexpr int kTrials = 750;
  for (int trial = 0; trial < kTrials; ++trial) {
    ClearGoal(creature);
    creature.AICore(1, 2, 3, 4, 5, 6, 7);
    if (creature.behavior == goals::kToWater) {
      ++water;
      // The lake is centred at -1 and is 1 high, so its surface is at -0.5.
      EXPECT_NEAR(creature.targetPosition.y, -0.5f, 1e-3f);
    }
  }
  // 640 expected; the bound is four standard deviations.
  EXPECT_NEAR(water, kTrials * 64 / 75, 40);
}

TEST_F(CreatureAITest, ACarnivoreByACarcassEatsUntilFullOrFiveThousandSteps) {
  TestSpecies& carcass = AddCreature("Carcass", {0.0f, 0.0f, 2.0f});
  TestSpecies& carnivore = Walker("Scavenger", {0.0f, 0.0f, 0.0f});
  Listed(carcass);
  carcass.Health = 0.0f;
  carnivore.thinks = true;
  carnivore.Nutrition = 95.0f;
  carnivore.loopTick = 0.5f;
  ASSERT_TRUE(carnivore.FindFood());
  EXPECT_EQ(carnivore.behavior, goals::kToFood);
  EXPECT_EQ(carnivore.targetObject, engine::Ref<engine::SceneObject>(carcass.sceneObject()));
  carnivore.behaviorCount = 4000;
  runtime.Step();
  EXPECT_EQ(carnivore.behavior, goals::kFood);
  // Reaching the food starts the meal's own count at 5000, replacing the 4000 set above, and the
  // same step takes one off.
  EXPECT_EQ(carnivore.behaviorCount, 4999);
  int steps = 1;
  // At 0.05 a step, going from 95 to 100 takes at least 100 steps. The cap of 6000 only keeps a
  // failure from looping forever.
  while (carnivore.targetPosition != engine::Vector3(0.0f) && steps < 6000) {
    ASSERT_EQ(carnivore.behavior, goals::kFood) << steps;
    runtime.Step();
    ++steps;
  }
  EXPECT_FLOAT_EQ(carnivore.Nutrition, 100.0f);
  // Ending below 5001 shows that a full stomach ended the meal and not the count.
  EXPECT_LT(steps, 5001);

  // Never fed (its eat animation never shows), it gives up after the meal's 5,000 steps.
  carnivore.Nutrition = 10.0f;
  carnivore.anm->SetInt("Idle", 0);
  ClearGoal(carnivore);
  ASSERT_TRUE(carnivore.FindFood());
  carnivore.behavior = goals::kFood;
  carnivore.behaviorCount = 5000;
  carnivore.thinks = false;
  for (steps = 0; carnivore.targetPosition != engine::Vector3(0.0f); ++steps) {
    // Put back to 0 before each call, so that no call finds the eat animation on and nothing is
    // gained.
    carnivore.anm->SetInt("Idle", 0);
    carnivore.ExecuteBehavior(1, 2, 3, 4, -5, 6, 7);
    ASSERT_EQ(carnivore.behavior, goals::kFood);
  }
  // 5000 calls bring the count to 0, and the next one drops the goal.
  EXPECT_EQ(steps, 5001);
}

TEST_F(CreatureAITest, AWeakHerbivoreFleesAHuntingCarnivoreOnlyAfterATick) {
  // The two healths lie either side of the choice: at 20 the grazer runs, at 30 it turns and
  // fights the same hunter.
  const struct {
    float health;
    std::string_view goal;
  } cases[] = {{20.0f, goals::kToFlee}, {30.0f, goals::kBattle}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.health);
    Restart();
    AddManager();
    TestSpecies& hunter = AddCreature("Hunter", {0.0f, 0.0f, 20.0f});
    TestSpecies& grazer = Walker("Grazer", {0.0f, 0.0f, 0.0f});
    Listed(hunter);
    // Keeps the hunter from searching on its own tick, so the hunt set by hand below lasts.
    HoldTick(hunter);
    grazer.Herbivorous = grazer.CanAttack = grazer.thinks = true;
    grazer.Health = c.health;
    hunter.behavior = goals::kHunt;
    hunter.targetObject = grazer.sceneObject();
    hunter.targetPosition = grazer.transform().position();
    // Two steps pass with the threat in place and the goal stays a path: the search for hunters
    // waits for the tick.
    runtime.Step();
    ASSERT_EQ(grazer.behavior, goals::kToPath);
    runtime.Step();
    EXPECT_EQ(grazer.behavior, goals::kToPath);
    TickNext(grazer);
    runtime.Step();
    EXPECT_EQ(grazer.behavior, c.goal);
    EXPECT_EQ(grazer.targetObject, engine::Ref<engine::SceneObject>(hunter.sceneObject()));
  }
}

TEST_F(CreatureAITest, AWaypointOfPriorityHundredAlwaysWins) {
  engine::Random::Seed(5);
  engine::SceneObject& waypoint = engine::CreateObject("Waypoint");
  waypoint.transform().SetPosition({10.0f, 0.0f, 10.0f});
  TestSpecies& creature = Walker("Guided", {0.0f, 0.0f, 0.0f});
  // These needs are at their worst, so water, food and rest all compete with the waypoint.
  creature.Hydration = creature.Nutrition = creature.Stamina = 0.0f;
  creature.PathEditor = {{waypoint, Creature::PathType::Walk, Creature::TargetAction::None, 100}};
  // Past the end of a list with one entry, so the search has to bring it back to 0.
  creature.nextPath = 3;
  for (int trial = 0; trial < 100; ++trial) {
    ClearGoal(creature);
    creature.AICore(1, 2, 3, 4, 5, 6, 7);
    ASSERT_EQ(creature.behavior, goals::kToWaypoint);
    EXPECT_EQ(creature.targetObject, engine::Ref<engine::SceneObject>(waypoint));
    EXPECT_EQ(creature.targetPosition, waypoint.transform().position());
  }
  EXPECT_EQ(creature.nextPath, 0);
}

TEST_F(CreatureAITest, EatingDrinkingAndSleepingGoalsGainTheirNeedEachStep) {
  const struct {
    std::string_view goal;
    float Creature::*need;
    float perStep;
  } cases[] = {{goals::kFood, &Creature::Nutrition, 0.05f},
               {goals::kWater, &Creature::Hydration, 0.025f},
               {goals::kRepose, &Creature::Stamina, 0.01f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.goal));
    TestSpecies& creature = Walker(std::string(c.goal), {0.0f, 0.0f, 0.0f});
    creature.Herbivorous = true;
    creature.IsOnGround = creature.IsOnWater = true;
    creature.*c.need = 50.0f;
    creature.behavior = c.goal;
    creature.targetPosition = {0.0f, 0.0f, 1.0f};
    creature.behaviorCount = 100;
    creature.rndMove = 60;
    creature.anm->SetInt("Idle", TestSpecies::kEat);
    for (int step = 0; step < 10; ++step) creature.ExecuteBehavior(1, 2, 3, 4, 5, 6, 7);
    // Ten steps from 50 should give 50.5, 50.25 and 50.1 for the three needs.
    EXPECT_NEAR(creature.*c.need, 50.0f + 10.0f * c.perStep, 1e-4f);
    EXPECT_EQ(creature.behavior, c.goal);
  }
}

TEST_F(CreatureAITest, ABlockedPathSearchWidensAndAFleeingOneGivesUp) {
  engine::Random::Seed(9);
  // A wall ahead across every line within 45 degrees of the heading.
  Box("Wall", {0.0f, 5.0f, 5.0f}, {60.0f, 10.0f, 1.0f});
  TestSpecies& creature = Walker("Blocked", {0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(creature.FindPath(false));
  EXPECT_FLOAT_EQ(creature.angleAdd, 0.0f);
  // The wall's near face is 4.5 ahead and runs 30 to each side. A line at 45 degrees meets it only
  // 4.5 to the side, so a clear path has to turn further.
  EXPECT_GT(std::abs(YawOff(creature, creature.targetPosition)), 45.0f);

  // Fleeing along the threat's heading into the wall: one widening, then it gives up.
  engine::SceneObject& threat = engine::CreateObject("Threat");
  ClearGoal(creature);
  // Set after ClearGoal, which would have emptied it.
  creature.targetObject = threat;
  creature.anm->SetInt("Move", 2);
  EXPECT_FALSE(creature.FindPath(true));
  EXPECT_FLOAT_EQ(creature.angleAdd, 5.0f);
  EXPECT_EQ(creature.anm->GetInt("Move"), 0);
  EXPECT_EQ(creature.targetPosition, engine::Vector3(0.0f));

  // Walled in on every side: it widens to the full turn and stays without a goal.
  Box("Back", {0.0f, 5.0f, -5.0f}, {60.0f, 10.0f, 1.0f});
  Box("Left", {-5.0f, 5.0f, 0.0f}, {1.0f, 10.0f, 60.0f});
  Box("Right", {5.0f, 5.0f, 0.0f}, {1.0f, 10.0f, 60.0f});
  // The failed flight left 5 here, and this search should start without it.
  creature.angleAdd = 0.0f;
  EXPECT_FALSE(creature.FindPath(false));
  EXPECT_FLOAT_EQ(creature.angleAdd, 360.0f);
  EXPECT_EQ(creature.targetPosition, engine::Vector3(0.0f));
}

TEST_F(CreatureAITest, AGoalWhoseTargetIsDestroyedEndsAtTheNextStep) {
  engine::SceneObject& target = engine::CreateObject("Marker");
  target.transform().SetPosition({0.0f, 0.0f, 40.0f});
  TestSpecies& creature = Walker("Follower", {0.0f, 0.0f, 0.0f});
  creature.thinks = true;
  creature.behavior = goals::kToTarget;
  creature.targetObject = target;
  creature.targetPosition = target.transform().position();
  creature.behaviorCount = 100;
  runtime.Step();
  EXPECT_EQ(creature.anm->GetInt("Move"), 2);
  const engine::Ref<engine::SceneObject> marker(target);
  engine::Destroy(target);
  // Gone from the end of this frame on.
  runtime.Step();
  ASSERT_FALSE(marker);
  runtime.Step();
  // During the step before last the target still existed until the frame ended; the last step is
  // the first in which the creature finds it missing.
  EXPECT_FALSE(creature.targetObject);
  EXPECT_EQ(creature.targetPosition, engine::Vector3(0.0f));
  EXPECT_EQ(creature.anm->GetInt("Move"), 0);
}

TEST_F(CreatureAITest, TurningTheAIOffClearsTheGoalAtOnce) {
  TestSpecies& creature = Walker("Driven", {0.0f, 0.0f, 0.0f});
  creature.AICore(1, 2, 3, 4, 5, 6, 7);
  ASSERT_NE(creature.targetPosition, engine::Vector3(0.0f));
  // Pointed at the creature itself only so that there is something to clear.
  creature.collisionObject = creature.sceneObject();
  creature.SetAI(false);
  EXPECT_EQ(creature.targetPosition, engine::Vector3(0.0f));
  EXPECT_FALSE(creature.targetObject);
  EXPECT_FALSE(creature.collisionObject);
  EXPECT_EQ(creature.behaviorCount, 0);
}

}  // namespace
}  // namespace creatures_test
