/*
 * Checks how a combatant chooses between striking and chasing, how its abilities cool down and
 * roll damage, and how projectiles are aimed and owned. A test creates actors, runs one frame,
 * then calls Hunt, which sets the target by hand and makes a single decision. The outcome is read
 * from the ability's state, the navigator or the projectiles in the scene. The abilities are
 * shared objects while each combatant holds its own state for them, so a test that changes melee
 * does so for its users, and cooldowns are checked on the state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "action/actors/quarn_combatant.h"
#include "engine/core/find.h"
#include "engine/math/random.h"
#include "tests/action/actors/arena_fixture.h"

namespace action_testing {
namespace {

using Readiness = KORVEX::Actors::QuarnActor::ReadinessStates;

// Two NPCs in the open, the hunter holding its prey as its target; decisions are left to the
// tests (the reaction pause is long).
class CombatTest : public ArenaTest {
 protected:
  // Quarter-second frames make a cooldown of one second last four frames.
  void SetUp() override {
    BuildArena();
    runtime.SetFrameStep(0.25);
  }

  QuarnActor& Hunter(engine::Vector3 at, float heading = 0.0f) {
    return CreateNpc("Hunter", red, at, heading, {melee}, [](engine::SceneObject&, QuarnActor& hub) {
      hub.reactionTime = {1000.0f, 1000.0f};
    });
  }
  // The empty ability list leaves the prey nothing to strike back with.
  QuarnActor& Prey(engine::Vector3 at) {
    return CreateNpc("Prey", blue, at, 0.0f, {}, [](engine::SceneObject&, QuarnActor& hub) {
      hub.reactionTime = {1000.0f, 1000.0f};
    });
  }
  // Makes one decision at once instead of waiting for the reaction time. The target goes into both
  // the combatant and the actor, and the transforms are synced first so that physics knows
  // positions set since the last frame. A test that moves the prey can therefore call this again
  // straight away.
  static void Hunt(QuarnActor& hunter, QuarnActor& prey) {
    hunter.combatant->targetInfo = {prey, &prey.transform()};
    hunter.activeTargetInfo = hunter.combatant->targetInfo;
    hunter.readinessState = Readiness::Aggro;
    engine::Physics::SyncTransforms();
    hunter.combatant->PersueAndAttack();
  }
  // Looks at the first ability only, and needs a cooldown above zero: an ability without one is
  // ready again at once and would look unused.
  static bool Attacked(const QuarnActor& hunter) { return !hunter.combatant->abilities.front().state->ready(); }
};

struct DecisionCase {
  const char* what;
  float distance;
  bool behind;
  bool attacks;
  float speed;
};

TEST_F(CombatTest, TheActorAttacksWithinReachWhenCloseOrInSightAndRunsWhenBlind) {
  // The prey stands along +z, so a heading of 180 puts it behind the hunter. Reach is 2, and
  // within 1.5 sight is not needed: at 1.4 the blind hunter strikes, at 1.6 it runs instead, while
  // a hunter that sees its prey strikes at 1.6 too.
  const DecisionCase cases[] = {
      {"close and blind", 1.4f, true, true, 0.0f},
      {"blind beyond 1.5", 1.6f, true, false, 7.0f},
      {"in sight within reach", 1.6f, false, true, 0.0f},
      {"in sight beyond reach", 2.5f, false, false, 3.5f},
  };
  for (const auto& [what, distance, behind, attacks, speed] : cases) {
    QuarnActor& hunter = Hunter({-8, 0, -8}, behind ? 180.0f : 0.0f);
    QuarnActor& prey = Prey({-8, 0, -8 + distance});
    runtime.Step();
    // A known starting speed tells the three outcomes apart: 0 is a stop to strike, 7 is a run,
    // and 3.5 means the decision left the speed alone.
    hunter.navigator->SetSpeed(3.5f);
    Hunt(hunter, prey);
    EXPECT_EQ(Attacked(hunter), attacks) << what;
    EXPECT_FLOAT_EQ(hunter.navigator->speed(), speed) << what;
    EXPECT_FLOAT_EQ(hunter.interactDistance, 2.0f) << "the ability's reach";
    // The next pair is placed at the same spot, so this one is destroyed and a frame is run first.
    engine::Destroy(hunter.sceneObject());
    engine::Destroy(prey.sceneObject());
    runtime.Step();
  }
}

// Stopped within reach an actor does not turn (its turning follows its speed), so a strike is
// aimed by facing the target first: one found beside or behind the actor is struck, not the air.
TEST_F(CombatTest, AnActorTurnsToFaceTheTargetItStrikes) {
  for (const float heading : {90.0f, 180.0f, -45.0f}) {
    SCOPED_TRACE(heading);
    QuarnActor& hunter = Hunter({-8, 0, -8}, heading);
    // The distance is 1.3, inside the 1.5 at which an actor strikes without seeing its target, so
    // each heading leads to an attack.
    QuarnActor& prey = Prey({-8, 0, -6.7f});
    runtime.Step();
    Hunt(hunter, prey);
    ASSERT_TRUE(Attacked(hunter));
    EXPECT_NEAR(hunter.AngleToActiveTarget(), 0.0f, 0.1f);
    EXPECT_NEAR(hunter.transform().forward().y, 0.0f, 1e-5f) << "it stays upright";
    engine::Destroy(hunter.sceneObject());
    engine::Destroy(prey.sceneObject());
    runtime.Step();
  }
}

TEST_F(CombatTest, AnActorWhoseAbilitiesAllCoolDownKeepsChasing) {
  QuarnActor& hunter = Hunter({-8, 0, -8});
  QuarnActor& prey = Prey({-8, 0, -7});
  runtime.Step();
  Hunt(hunter, prey);
  ASSERT_TRUE(Attacked(hunter));
  EXPECT_FALSE(hunter.combatant->GetNextAvailableAbility());
  // Now 14 units away and far out of reach, but the only ability is still cooling down, so the
  // second decision can do nothing but chase.
  prey.transform().SetPosition({6, 0, -8});
  Hunt(hunter, prey);
  runtime.Step();
  EXPECT_NEAR(glm::distance(hunter.navigator->navMeshAgent->destination(), engine::Vector3(6, 0, -8)), 0.0f, 0.3f)
      << "it heads for the prey";
  EXPECT_EQ(hunter.combatant->activeAbility.ability, melee) << "no new ability was taken";
}

TEST_F(CombatTest, AnAbilityIsReadyAgainAfterItsCooldownOfFrames) {
  const float cooldowns[] = {1.0f, 0.0f};
  for (const float cooldown : cooldowns) {
    // Set on the shared ability before the hunter that uses it is created.
    melee->cooldownTime = cooldown;
    QuarnActor& hunter = Hunter({-8, 0, -8});
    QuarnActor& prey = Prey({-8, 0, -7});
    runtime.Step();
    const auto& use = hunter.combatant->abilities.front();
    // Calls the ability directly, leaving out the decision, so only the cooldown is under test.
    melee->Execute(use.state, hunter, prey);
    if (cooldown == 0.0f) {
      EXPECT_TRUE(use.state->ready()) << "ready at once";
    } else {
      // The frame it is used in counts: ready once four frames of 0.25 s have passed.
      EXPECT_FALSE(use.state->ready());
      for (int frame = 1; frame < 3; ++frame) {
        runtime.Step();
        EXPECT_FALSE(use.state->ready()) << "after " << frame + 1 << " frames";
      }
      // The frame of use and the two in the loop make 0.75 s; this fourth one completes 4 x 0.25 =
      // 1 s.
      runtime.Step();
      EXPECT_TRUE(use.state->ready()) << "after a second";
      EXPECT_FLOAT_EQ(use.state->cooldown, 0.0f);
    }
    engine::Destroy(hunter.sceneObject());
    engine::Destroy(prey.sceneObject());
    runtime.Step();
  }
}

TEST_F(CombatTest, AnAbilityAnswersEachOfItsTriggersAndRollsItsHitAFrameLater) {
  melee->animationTriggers = {Trigger("Swipe"), Trigger("Bite"), Trigger("Kick")};
  melee->cooldownTime = 0.0f;
  QuarnActor& hunter = Hunter({-8, 0, -8});
  QuarnActor& prey = Prey({-8, 0, -7});
  runtime.Step();
  // A fixed seed makes the sixty picks below the same on each run, so whether all three triggers
  // turn up does not depend on luck.
  engine::Random::Seed(31);
  const auto& use = hunter.combatant->abilities.front();
  std::set<std::string> answered;
  for (int i = 0; i < 60; ++i) answered.insert(melee->Execute(use.state, hunter, prey).parameterName);
  EXPECT_EQ(answered, (std::set<std::string>{"Swipe", "Bite", "Kick"}));
  EXPECT_EQ(use.state->damageInfo->amount, 1) << "a default record until the next frame";
  // The roll made in this frame fills in the owner, the target's handler, the amount and the type.
  runtime.Step();
  EXPECT_EQ(use.state->damageInfo->owner, engine::Ref<QuarnActor>(hunter));
  EXPECT_EQ(use.state->damageInfo->targetHandler, prey.damageHandler);
  EXPECT_GE(use.state->damageInfo->amount, 5);
  EXPECT_EQ(use.state->damageInfo->type, SolvaneGames::DamageType::Slash);
  melee->animationTriggers.clear();
  EXPECT_EQ(melee->Execute(use.state, hunter, prey).parameterName, "") << "no triggers: an empty entry";
}

TEST_F(CombatTest, AProjectileLeadsAMovingTargetByHalfItsMotionOverTheFlight) {
  QuarnActor& hunter = Hunter({0, 0, -10});
  QuarnActor& prey = Prey({30, 0, -10});
  runtime.Step();
  // The body has to be non-kinematic to carry a velocity, and without gravity that velocity stays
  // along z.
  prey.rigidBody->SetIsKinematic(false);
  prey.rigidBody->SetUseGravity(false);
  prey.rigidBody->SetVelocity({0, 0, 4});
  KORVEX::Actors::QuarnProjectile& projectile =
      *engine::Instantiate(BoltTemplate()).GetComponent<KORVEX::Actors::QuarnProjectile>();
  // The flight over 30 units at 300 takes 0.1 s. In that time the prey moves 4 x 0.1 = 0.4 along
  // z, and half of that is the lead of 0.2 expected below.
  projectile.velocity = 300.0f;
  const auto& use = hunter.combatant->abilities.front();
  const engine::Vector3 aim = bolt->AimProjectile(*use.state, {prey, &prey.transform()}, projectile);
  EXPECT_NEAR(aim.z - prey.transform().position().z, 0.2f, 1e-4f);
  EXPECT_NEAR(aim.x, 30.0f, 1e-4f);
}

TEST_F(CombatTest, TwoActorsSharingAnAbilityEachAttackOnTheirOwnCooldownAndOwnTheirProjectiles) {
  QuarnActor& first = CreateNpc("First", red, {-8, 0, -8}, 0.0f, {bolt});
  QuarnActor& second = CreateNpc("Second", red, {-4, 0, -8}, 0.0f, {bolt});
  QuarnActor& prey = Prey({-6, 0, -2});
  runtime.Step();
  for (QuarnActor* hunter : {&first, &second}) {
    // Set after creation here, since these two are made without a configure step.
    hunter->reactionTime = {1000.0f, 1000.0f};
    Hunt(*hunter, prey);
    EXPECT_TRUE(Attacked(*hunter)) << hunter->sceneObject().name();
  }
  // The hit is rolled a frame after the ability is used, so this frame runs before the abilities
  // are told to start.
  runtime.Step();
  // Calls the animation event by hand, so the test needs no clip to play up to it.
  for (QuarnActor* hunter : {&first, &second}) hunter->combatant->AnimationEventAbilityStart();
  runtime.Step();
  std::vector<engine::Ref<QuarnActor>> owners;
  for (const auto& projectile : engine::FindObjectsOfType<KORVEX::Actors::QuarnProjectile>()) {
    owners.push_back(projectile->damageInfo->owner);
  }
  // The comparison is ordered: the first actor's projectile has to be found before the second's.
  EXPECT_EQ(owners, (std::vector<engine::Ref<QuarnActor>>{first, second}));
}

}  // namespace
}  // namespace action_testing
