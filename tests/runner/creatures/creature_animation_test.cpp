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
    runtime.Step();
    creature.CanWalk = creature.CanAttack = true;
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
    int move;
    int idle;
    bool attack;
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
  creature.anm->SetInt("Idle", 3);
  creature.AnmSleep(7);
  EXPECT_EQ(creature.anm->GetInt("Idle"), 3);
}

}  // namespace
}  // namespace creatures_test
