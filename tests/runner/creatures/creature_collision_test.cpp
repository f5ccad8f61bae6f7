/*
 * Checks what a creature does when a collider touches it: damage, sounds, blood, the push on the
 * body, the change of behaviour and the memory of obstacles. Most tests add creatures, set their
 * flags by hand, hand a made-up engine::Collision to ManageCollision and read the fields it leaves
 * behind. The touching part's name and its owner's state decide the outcome, so the same contact
 * can wound, feed or do nothing. The last test lets real box colliders meet in the engine instead,
 * so it also covers how a contact reaches the species and how it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/find.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "runner/creatures/creature.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {
namespace {

class CreatureCollisionTest : public CreatureTest {
 protected:
  CreatureCollisionTest() : manager(AddManager()) {
    // An empty builder is enough, because the tests look at the clone's name, scale, position and
    // lifetime and not at its contents.
    manager.blood = engine::CreateTemplate("Blood", [](engine::SceneObject&) {});
  }

  // A creature that knows the manager before it starts, so hits bleed without a step.
  TestSpecies& Add(const std::string& name, engine::Vector3 position) {
    TestSpecies& creature = AddCreature(name, position);
    creature.main = manager;
    return creature;
  }
  // A collider on a part of `owner` (a child object of that name) touching at `contact` with the
  // given normal, as the engine would report it.
  engine::Collider& Part(Creature& owner, const char* name) {
    // The part is a child of the owner, and the tests expect the victim to record the owner's
    // scene object, not the part's.
    engine::SceneObject& part = engine::CreateObject(name, owner.transform());
    return part.AddComponent<engine::BoxCollider>();
  }
  // Calls ManageCollision directly, so its immediate effects can be read without a step. The
  // receiver must really be a TestSpecies: the static_cast does not check it, and the sounds
  // passed on are read from it.
  void Touch(Creature& receiver, engine::Collider& by, engine::Vector3 normal = {0.0f, 0.0f, 1.0f}) {
    const std::vector<engine::ContactPoint> contacts{{contact, normal, 0.0f}};
    const engine::Collision collision(by, by.attachedRigidbody().get(), contacts, engine::Vector3(0.0f),
                                      engine::Vector3(0.0f));
    auto& species = static_cast<TestSpecies&>(receiver);
    receiver.ManageCollision(collision, 0.0f, 0.0f, receiver.source, species.pain, species.hitJaw, species.hitHead,
                             species.hitTail);
  }
  // Searches the scene afresh on each call and matches by name, so it depends on the template
  // being called "Blood" and on clones getting the suffix " (Clone)".
  std::vector<engine::Ref<engine::SceneObject>> BloodSpilled() {
    std::vector<engine::Ref<engine::SceneObject>> found;
    for (auto& object : engine::FindObjectsOfType<engine::Transform>()) {
      if (object->sceneObject().name() == "Blood (Clone)") found.emplace_back(object->sceneObject());
    }
    return found;
  }

  Manager& manager;
  // Three different coordinates, so a swapped axis in posCOL or in the blood's position would
  // show.
  engine::Vector3 contact{1.0f, 2.0f, 3.0f};
};

// The first three cases fix the range: mass 4 is raised to 10 damage, 20 gives 20 and 500 is cut
// to 100. A herbivore takes a tenth from a head or tail, 2 instead of 20, but the full 20 from a
// jaw. Part names carry number suffixes, as in "jaw1" and "tail3", and still count as that part,
// while "root" does no damage.
TEST_F(CreatureCollisionTest, DamageComesFromTheMassRatioWithinTenToAHundred) {
  const struct {
    float attackerMass;
    bool herbivore;
    const char* part;
    float damage;
  } cases[] = {
      {4.0f, false, "jaw", 10.0f},  {20.0f, false, "jaw", 20.0f}, {500.0f, false, "jaw1", 100.0f},
      {20.0f, true, "head", 2.0f},  {20.0f, true, "jaw", 20.0f},  {20.0f, false, "head", 20.0f},
      {20.0f, true, "tail3", 2.0f}, {20.0f, false, "root", 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + std::to_string(c.attackerMass));
    // A new pair for each case, because health and lastHit keep the marks of the previous hit.
    TestSpecies& victim = Add("Victim", {0.0f, 0.0f, 5.0f});
    TestSpecies& attacker = Add("Attacker", {0.0f, 0.0f, 7.0f});
    victim.Herbivorous = c.herbivore;
    attacker.BaseMass = c.attackerMass;
    attacker.OnAttack = true;
    Touch(victim, Part(attacker, c.part));
    EXPECT_FLOAT_EQ(victim.Health, 100.0f - c.damage);
    EXPECT_FLOAT_EQ(victim.lastHit, c.damage > 0.0f ? 50.0f : 0.0f);
    // The attacker is remembered even when the part does no damage, as in the "root" case.
    EXPECT_EQ(victim.collisionObject, engine::Ref<engine::SceneObject>(attacker.sceneObject()));
  }
}

TEST_F(CreatureCollisionTest, AHitPlaysThePainAndThePartsSoundThenWaitsForTheReaction) {
  TestSpecies& victim = Add("Victim", {0.0f, 0.0f, 5.0f});
  TestSpecies& attacker = Add("Attacker", {0.0f, 0.0f, 7.0f});
  attacker.OnAttack = true;
  // Set by hand to a point away from the attacker's own position, so that looking at the head can
  // be told from looking at the body.
  attacker.HeadPos = {0.0f, 3.0f, 7.0f};
  engine::Collider& head = Part(attacker, "head");
  Touch(victim, head);
  ASSERT_EQ(victim.source[0]->playback().oneShots().size(), 1u);
  EXPECT_EQ(victim.source[0]->playback().oneShots()[0].clip, victim.pain);
  // Pitch and volume are checked as ranges, so any value within them passes.
  EXPECT_GE(victim.source[0]->pitch, 1.0f);
  EXPECT_LE(victim.source[0]->pitch, 1.5f);
  ASSERT_EQ(victim.source[1]->playback().oneShots().size(), 1u);
  EXPECT_EQ(victim.source[1]->playback().oneShots()[0].clip, victim.hitHead);
  EXPECT_GE(victim.source[1]->playback().oneShots()[0].volumeScale, 0.1f);
  EXPECT_LE(victim.source[1]->playback().oneShots()[0].volumeScale, 0.4f);
  EXPECT_EQ(victim.lookTarget, attacker.HeadPos);
  EXPECT_EQ(victim.posCOL, contact);
  EXPECT_EQ(BloodSpilled().size(), 1u);
  // No second hit until the reaction has counted down.
  Touch(victim, head);
  // One hit of 10 leaves 90; a second one getting through would leave 80.
  EXPECT_FLOAT_EQ(victim.Health, 90.0f);
}

// The normal is the same in each case, so the sign comes from the part alone. With mass 8 the push
// is 8 × 0.25 × 0.02 = 0.04 along z after one step, and -0.04 for the jaw.
TEST_F(CreatureCollisionTest, AJawPullsTheBodyInAndOtherPartsPushItAway) {
  const struct {
    const char* part;
    float sign;
  } cases[] = {{"jaw", -1.0f}, {"head", 1.0f}, {"tail", 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    TestSpecies& victim = Add("Victim", {0.0f, 0.0f, 5.0f});
    TestSpecies& attacker = Add("Attacker", {0.0f, 0.0f, 7.0f});
    runtime.Step();
    attacker.OnAttack = true;
    attacker.BaseMass = 8.0f;
    attacker.SetScale(1.0f);
    Touch(victim, Part(attacker, c.part), {0.0f, 0.0f, 1.0f});
    runtime.Step();
    EXPECT_NEAR(victim.body->velocity().z, c.sign * 8.0f * 0.25f * 0.02f, 1e-4f);
  }
}

// Feeding and attacking mark a carcass differently: a constrained eater's jaw sets lastHit to 25,
// an attacker's head sets it to 50. Health stays at 0 and no pain is played.
TEST_F(CreatureCollisionTest, ADeadCreatureBleedsButTakesNoDamageAndAnEatenCarcassIsPushed) {
  TestSpecies& corpse = Add("Corpse", {0.0f, 0.0f, 5.0f});
  TestSpecies& eater = Add("Eater", {0.0f, 0.0f, 7.0f});
  corpse.IsDead = true;
  corpse.Health = 0.0f;
  eater.IsConstrained = true;
  Touch(corpse, Part(eater, "jaw"));
  EXPECT_FLOAT_EQ(corpse.lastHit, 25.0f);
  EXPECT_EQ(BloodSpilled().size(), 1u);

  // Cleared so that the 50 below can come from the second touch alone.
  corpse.lastHit = 0.0f;
  eater.IsConstrained = false;
  eater.OnAttack = true;
  Touch(corpse, Part(eater, "head"));
  EXPECT_FLOAT_EQ(corpse.lastHit, 50.0f);
  EXPECT_FLOAT_EQ(corpse.Health, 0.0f);
  EXPECT_FALSE(corpse.source[0]->isPlaying());
}

// SMALL spills blood twice the scale of TINY, and GIANT eight times. No step runs inside the loop,
// so the three clones are still there to be counted before the clock moves past five seconds.
TEST_F(CreatureCollisionTest, BloodScalesWithTheSizeClassAndGoesAfterFiveSeconds) {
  const struct {
    Creature::CreatureSize size;
    float scale;
  } cases[] = {{Creature::CreatureSize::TINY, 0.7853982f},
               {Creature::CreatureSize::SMALL, 1.5707964f},
               {Creature::CreatureSize::GIANT, 6.2831855f}};
  TestSpecies& creature = Add("Bleeder", {0.0f, 0.0f, 5.0f});
  for (const auto& c : cases) {
    creature.creatureSize = c.size;
    creature.SpawnBlood(contact);
    // Taking the last entry as the newest clone relies on the search listing objects in the order
    // they were created.
    const engine::Ref<engine::SceneObject> blood = BloodSpilled().back();
    EXPECT_FLOAT_EQ(blood->transform().localScale().x, c.scale);
    EXPECT_EQ(blood->transform().position(), contact);
  }
  EXPECT_EQ(BloodSpilled().size(), 3u);
  runtime.AdvanceSeconds(5.1);
  EXPECT_TRUE(BloodSpilled().empty());
}

// The rider attacks with its AI off and touches a "root", so no damage mixes in. "Rex" gives a
// contest on both sides although the other cannot attack; "Ovi" gives a battle, in which the other
// fights if it can and flees if it cannot. Both sides target each other for a count of 500.
TEST_F(CreatureCollisionTest, APlayerDrivenAttackStartsABattleOrAContest) {
  const struct {
    const char* otherSpecies;
    bool otherCanAttack;
    const char* mine;
    const char* theirs;
  } cases[] = {
      {"Rex", false, "Contest", "Contest"}, {"Ovi", true, "Battle", "Battle"}, {"Ovi", false, "Battle", "ToFlee"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theirs);
    TestSpecies& rider = Add("Rider", {0.0f, 0.0f, 5.0f});
    TestSpecies& other = Add("Other", {0.0f, 0.0f, 7.0f});
    runtime.Step();
    rider.useAI = false;
    rider.OnAttack = true;
    other.species = c.otherSpecies;
    other.CanAttack = c.otherCanAttack;
    Touch(rider, Part(other, "root"));
    EXPECT_EQ(rider.behavior, c.mine);
    EXPECT_EQ(other.behavior, c.theirs);
    EXPECT_EQ(rider.behaviorCount, 500);
    EXPECT_EQ(other.behaviorCount, 500);
    EXPECT_EQ(rider.targetObject, engine::Ref<engine::SceneObject>(other.sceneObject()));
    EXPECT_EQ(other.targetObject, engine::Ref<engine::SceneObject>(rider.sceneObject()));
  }
}

TEST_F(CreatureCollisionTest, ATouchedObstacleIsRememberedForAvoidanceUnlessItIsTheTarget) {
  TestSpecies& creature = Add("Walker", {0.0f, 0.0f, 5.0f});
  engine::SceneObject& rock = engine::CreateObject("Rock");
  auto& collider = rock.AddComponent<engine::BoxCollider>();
  Touch(creature, collider);
  EXPECT_EQ(creature.collisionObject, engine::Ref<engine::SceneObject>(rock));
  EXPECT_EQ(creature.posCOL, contact);

  // Emptied first, so that a rock still remembered after the second touch could only have been
  // stored by it.
  creature.collisionObject = {};
  creature.targetObject = rock;
  Touch(creature, collider);
  EXPECT_FALSE(creature.collisionObject);
  EXPECT_FLOAT_EQ(creature.Health, 100.0f);
}

// The creature gets a collider of its own here, and the rock sits half a metre away so that the
// boxes overlap. Nothing calls ManageCollision by hand; stepping the engine has to deliver the
// contact.
TEST_F(CreatureCollisionTest, RealContactsReachTheSpeciesAndTheirEndClearsTheMemory) {
  TestSpecies& creature = Add("Walker", {0.0f, 0.0f, 5.0f});
  creature.sceneObject().AddComponent<engine::BoxCollider>();
  engine::SceneObject& rock = engine::CreateObject("Rock");
  rock.transform().SetPosition({0.0f, 0.0f, 5.5f});
  rock.AddComponent<engine::BoxCollider>();
  runtime.StepFrames(2);
  EXPECT_EQ(creature.collisionObject, engine::Ref<engine::SceneObject>(rock));
  // Lifting the rock far away ends the contact, which must empty collisionObject again.
  rock.transform().SetPosition({0.0f, 50.0f, 0.0f});
  runtime.StepFrames(2);
  EXPECT_FALSE(creature.collisionObject);
}

}  // namespace
}  // namespace creatures_test
