/*
 * Calls the creature's animation operations one at a time and reads back what each wrote to the
 * animator, to the needs or to the body's place. Walker sets the fields the operations read, such
 * as the distance and angle to the target, so a result follows from one call and not from the AI.
 * The Attack and Idle values it leaves in the animator are marks: a table row that expects them
 * unchanged says the operation did not write them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/math/rotation.h"
#include "runner/creatures/creature.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {
namespace {

using Vect = Creature::Vect;

class CreatureAnimationTest : public CreatureTest {
 protected:
  // A started walker that can attack, facing a target 30° to its right.
  TestSpecies& Walker() {
    TestSpecies& creature = AddCreature("Walker", {0.0f, 0.0f, 5.0f});
    // The creature is started before its fields are set, so that its start-up cannot replace them.
    runtime.Step();
    creature.CanWalk = creature.CanAttack = true;
    // The target's rotation and the angle off the heading are separate fields. Turn is worked out
    // from the first, while the second decides whether the creature faces the target, so a case
    // can change delta alone.
    creature.angTGT = engine::FromEuler(0.0f, 30.0f, 0.0f);
    creature.delta = 30.0f;
    creature.actionDist = 2.0f;
    creature.distTGT = 10.0f;
    creature.anm->SetBool("Attack", true);
    creature.anm->SetInt("Idle", 7);
    return creature;
  }

  Manager& manager = AddManager();
};

TEST_F(CreatureAnimationTest, EachOperationWritesItsMoveIdleAttackAndTurn) {
  const struct {
    const char* label;
    std::function<void(TestSpecies&)> setUp;
    std::function<void(TestSpecies&)> operation;
    // 1 is a walk, 2 a run, 10 and -10 a turn on the spot to the right and left, and -1 a step
    // back.
    int move;
    int idle;
    bool attack;
    // Built on the target's yaw of 30: avoiding a contact adds 20 for 50, a strafe adds 90 for
    // 120, and backing away adds 180 for 210.
    float turn;  // -1: not written
  } cases[] = {
      {"stop", {}, [](TestSpecies& c) { c.anmStop(); }, 0, 0, false, -1.0f},
      {"walk", {}, [](TestSpecies& c) { c.anmWalk(50, 0, 1, 2, 3, 4); }, 1, 0, false, 30.0f},
      {"walk variant", {}, [](TestSpecies& c) { c.anmWalk(97, 0, 1, 2, 3, 4); }, 1, 1, false, 30.0f},
      {"walk drawn as an idle", {}, [](TestSpecies& c) { c.anmWalk(99, 3, 1, 2, 3, 4); }, 0, 3, false, -1.0f},
      {"walk avoiding a contact", [](TestSpecies& c) { c.avoidAdd = 20.0f; },
       [](TestSpecies& c) { c.anmWalk(10, 0, 1, 2, 3, 4); }, 1, 0, false, 50.0f},
      {"run", {}, [](TestSpecies& c) { c.AnmRun(50); }, 2, 0, false, 30.0f},
      {"run variant", {}, [](TestSpecies& c) { c.AnmRun(99); }, 2, 1, false, 30.0f},
      {"idle", {}, [](TestSpecies& c) { c.AnmIdles(4, 1, 2, 3, 9); }, 0, 9, false, -1.0f},
      {"turn on the spot, right", [](TestSpecies& c) { c.delta = 60.0f; },
       [](TestSpecies& c) { c.AnmTurn(Vect::zero); }, 10, 7, true, -1.0f},
      {"turn on the spot, left", [](TestSpecies& c) { c.delta = -46.0f; },
       [](TestSpecies& c) { c.AnmTurn(Vect::zero); }, -10, 7, true, -1.0f},
      {"turn on the spot, facing", {}, [](TestSpecies& c) { c.AnmTurn(Vect::zero); }, 0, 7, true, 30.0f},
      {"step back from behind", [](TestSpecies& c) { c.delta = -140.0f; },
       [](TestSpecies& c) { c.AnmTurn(Vect::zero); }, -1, 7, true, -1.0f},
      {"step back when too close", [](TestSpecies& c) { c.distTGT = 0.7f; },
       [](TestSpecies& c) { c.AnmTurn(Vect::zero); }, -1, 7, true, -1.0f},
      {"strafe", {}, [](TestSpecies& c) { c.AnmTurn(Vect::strafe); }, 0, 7, true, 120.0f},
      {"back away", {}, [](TestSpecies& c) { c.AnmTurn(Vect::backward); }, 0, 7, true, 210.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A new walker each time, since both the set-up and the operation can change its state.
    TestSpecies& creature = Walker();
    if (c.setUp) c.setUp(creature);
    creature.anm->SetFloat("Turn", -1.0f);
    c.operation(creature);
    EXPECT_EQ(creature.anm->GetInt("Move"), c.move);
    EXPECT_EQ(creature.anm->GetInt("Idle"), c.idle);
    EXPECT_EQ(creature.anm->GetBool("Attack"), c.attack);
    EXPECT_NEAR(creature.anm->GetFloat("Turn"), c.turn, 1e-3f);
  }
}

TEST_F(CreatureAnimationTest, EatingDrinkingAndSleepingRestoreTheirNeedEachStep) {
  TestSpecies& creature = Walker();
  creature.Nutrition = creature.Hydration = creature.Stamina = 50.0f;
  // Eating gains only while the eat animation, 5 here, is already on.
  creature.anm->SetInt("Idle", 5);
  creature.AnmEat(60, 5, 0, 1, 2, 3, 4);
  EXPECT_FLOAT_EQ(creature.Nutrition, 50.05f);
  EXPECT_EQ(creature.anm->GetInt("Idle"), 5);
  creature.AnmDrink(6);
  EXPECT_FLOAT_EQ(creature.Hydration, 50.025f);
  EXPECT_EQ(creature.anm->GetInt("Idle"), 6);
  creature.AnmSleep(7);
  EXPECT_FLOAT_EQ(creature.Stamina, 50.01f);
  EXPECT_EQ(creature.anm->GetInt("Idle"), 7);

  // Not facing the food: no bite, no gain.
  creature.delta = 90.0f;
  creature.anm->SetInt("Idle", 5);
  creature.AnmEat(60, 5, 0, 1, 2, 3, 4);
  EXPECT_FLOAT_EQ(creature.Nutrition, 50.05f);
  EXPECT_EQ(creature.anm->GetInt("Idle"), 0);
  // A thirsty eater drinks a little with its food; full needs stay at 100.
  creature.delta = 0.0f;
  creature.Hydration = 10.0f;
  // One more gain of 0.05 would make 100.04, so this checks the upper limit.
  creature.Nutrition = 99.99f;
  creature.anm->SetInt("Idle", 5);
  creature.AnmEat(30, 5, 0, 1, 2, 3, 4);
  EXPECT_FLOAT_EQ(creature.Nutrition, 100.0f);
  EXPECT_FLOAT_EQ(creature.Hydration, 10.1f);
  EXPECT_EQ(creature.anm->GetInt("Idle"), 0);
}

TEST_F(CreatureAnimationTest, ASittingHerbivoreLooksUpNowAndThen) {
  TestSpecies& creature = Walker();
  creature.Herbivorous = true;
  creature.anm->Play("Rex|SitIdle", 0, 0.0f);
  // Lets the creature take in the sitting state it has just been put in, without running a step.
  creature.StatusUpdate();
  const struct {
    int rndMove;
    int idle;
  } cases[] = {{50, 0}, {91, 1}, {95, 1}, {96, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rndMove);
    creature.rndMove = c.rndMove;
    creature.AnmSleep(7);
    EXPECT_EQ(creature.anm->GetInt("Idle"), c.idle);
  }
  creature.Herbivorous = false;
  // The roll is still 96, which made the herbivore look up. Without that flag Idle keeps the 3 put
  // here, so AnmSleep leaves it alone.
  creature.anm->SetInt("Idle", 3);
  creature.AnmSleep(7);
  EXPECT_EQ(creature.anm->GetInt("Idle"), 3);
}

TEST_F(CreatureAnimationTest, HuntingLungesNearThePreyAndChasesOnlyARunningPreyAhead) {
  const struct {
    const char* label;
    // To be read against the reach of 2 that Walker sets: 1.5 is inside it, 2.2 just outside,
    // where the hunter lunges, and 10 far beyond, where it can only chase.
    float distance;
    // At 60 the lunge is a run, 2, and at 40 it is a walk, 1.
    int rndMove;
    bool touching;
    int preyMove;
    float delta;
    int move;
    bool attack;
  } cases[] = {
      {"touching", 5.0f, 60, true, 0, 30.0f, 0, true},
      {"closer than the reach", 1.5f, 60, false, 0, 30.0f, 0, false},
      {"lunging, bold", 2.2f, 60, false, 0, 30.0f, 2, true},
      {"lunging", 2.2f, 40, false, 0, 30.0f, 1, true},
      {"chasing a running prey ahead", 10.0f, 60, false, 2, 20.0f, 2, false},
      {"a running prey off to the side", 10.0f, 60, false, 2, 30.0f, 0, false},
      {"a standing prey", 10.0f, 60, false, 0, 20.0f, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TestSpecies& prey = AddCreature("Prey", {0.0f, 0.0f, 15.0f});
    TestSpecies& hunter = Walker();
    // Walker leaves Attack on, so it is cleared here for a true value to show that the hunt itself
    // set it.
    hunter.anm->SetBool("Attack", false);
    hunter.anm->SetInt("Move", 0);
    hunter.targetObject = prey.sceneObject();
    if (c.touching) hunter.collisionObject = prey.sceneObject();
    prey.anm->SetInt("Move", c.preyMove);
    hunter.distTGT = c.distance;
    hunter.delta = c.delta;
    hunter.AnmHunt(c.rndMove, prey);
    EXPECT_EQ(hunter.anm->GetInt("Move"), c.move);
    EXPECT_EQ(hunter.anm->GetBool("Attack"), c.attack);
  }
}

TEST_F(CreatureAnimationTest, ABattleClosesInRunningThenAttacks) {
  TestSpecies& rival = AddCreature("Rival", {0.0f, 0.0f, 15.0f});
  TestSpecies& fighter = Walker();
  // The distances step inward on one fighter, whose reach is 2: at 11 it runs without attacking,
  // at 2.4 it runs and attacks.
  fighter.distTGT = 11.0f;
  fighter.AnmBattle(60, 1, 2, 3, 4, rival);
  EXPECT_EQ(fighter.anm->GetInt("Move"), 2);
  EXPECT_FALSE(fighter.anm->GetBool("Attack"));
  fighter.distTGT = 2.4f;
  fighter.AnmBattle(60, 1, 2, 3, 4, rival);
  EXPECT_EQ(fighter.anm->GetInt("Move"), 2);
  EXPECT_TRUE(fighter.anm->GetBool("Attack"));
  // Within reach a bold fighter bites where it stands.
  fighter.distTGT = 1.5f;
  fighter.AnmBattle(60, 1, 2, 3, 4, rival);
  EXPECT_EQ(fighter.anm->GetInt("Move"), 0);
  EXPECT_EQ(fighter.anm->GetInt("Idle"), 0);
  EXPECT_TRUE(fighter.anm->GetBool("Attack"));
  // A flier fights off the ground, pitched toward its rival.
  fighter.CanFly = true;
  // Set first, so that false afterwards can only come from the battle.
  fighter.anm->SetBool("OnGround", true);
  // Straight up from the fighter, which gives the full upward pitch of -1.
  fighter.targetPosition = fighter.transform().position() + engine::Vector3(0.0f, 10.0f, 0.0f);
  fighter.AnmBattle(60, 1, 2, 3, 4, rival);
  EXPECT_FALSE(fighter.anm->GetBool("OnGround"));
  EXPECT_NEAR(fighter.anm->GetFloat("Pitch"), -1.0f, 1e-3f);
}

TEST_F(CreatureAnimationTest, ASwimmerGlidesItsHeadTowardItsFoodAndPrey) {
  TestSpecies& swimmer = Walker();
  swimmer.CanWalk = false;
  swimmer.CanSwim = swimmer.IsInWater = true;
  const engine::Vector3 start = swimmer.transform().position();
  // Without a head bone the head is a half length ahead of the body: (0, 0, 8) here.
  const engine::Vector3 food = start + engine::Vector3(0.0f, 0.0f, 103.0f);
  swimmer.targetPosition = food;
  swimmer.AnmEat(60, 5, 0, 1, 2, 3, 4);
  // The head at 8 is 100 short of the food at 108, and one call closes a hundredth of the gap,
  // which moves the body by 1.
  EXPECT_NEAR(swimmer.transform().position().z, start.z + 1.0f, 1e-4f);
  EXPECT_EQ(swimmer.anm->GetInt("Idle"), 5);

  TestSpecies& prey = AddCreature("Prey", start + engine::Vector3(0.0f, 0.0f, 53.0f));
  runtime.Step();
  const engine::Vector3 before = swimmer.transform().position();
  swimmer.AnmHunt(60, prey);
  // The same hundredth as for the food, aimed at the prey's centre of mass. Subtracting 3, the
  // half length, measures the gap from the head.
  EXPECT_NEAR(swimmer.transform().position().z - before.z, (prey.body->worldCenterOfMass().z - before.z - 3.0f) * 0.01f,
              1e-4f);
  EXPECT_EQ(swimmer.anm->GetInt("Idle"), 0);
}

}  // namespace
}  // namespace creatures_test
