/*
 * Drives whole actors through a running engine and checks how the hub reacts. Actors are built
 * inactive by the fixture or copied from a template, then events are raised or frames stepped, and
 * the hub's state and its sibling components are read back. Kills and level changes arrive as
 * raised events, with no damage dealt. Reactions to a kill are read straight after the event,
 * while start-up, decision loops, action states and timers need frames to pass, so the place of
 * each Step() matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "action/actors/quarn_navigator.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/fx/material.h"
#include "engine/fx/renderer.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/math/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/behaviours/effect_behaviours.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/despawn_timer.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "game/gameplay/game_difficulty.h"
#include "game/player_controller.h"
#include "tests/action/actors/actor_fixture.h"

namespace action_testing {
namespace {

using KORVEX::ObjectPooling::DespawnTimer;
using KORVEX::ObjectPooling::GameObjectPool;
using KORVEX::ObjectPooling::PoolManager;
using SolvaneGames::Events::GameEvents;
using Type = KORVEX::Actors::QuarnActor::ActorType;

TEST_F(ActorTest, ACopyIsNamedWithItsIdAndWithoutClone) {
  const auto goblin = engine::CreateTemplate("Goblin", [](engine::SceneObject& root) {
    auto& actor = root.AddComponent<QuarnActor>();
    actor.characterDefinition = Definition("GoblinData");
    actor.useActorDataName = false;
  });
  engine::SceneObject& copy = engine::Instantiate(goblin);
  // The expected names are exact: an actor keeping its object's name has two spaces before the id,
  // one named after its definition has a single space.
  EXPECT_EQ(copy.name(), "Goblin  (id:" + std::to_string(copy.GetInstanceID()) + ")");

  auto& named = CreateActor("Orc", Type::NPC, Definition("OrcData"));
  EXPECT_EQ(named.sceneObject().name(), "OrcData (id:" + std::to_string(named.instanceID) + ")");
  auto& bare = CreateActor("Bare", Type::NPC, nullptr);
  EXPECT_EQ(bare.sceneObject().name(), "Bare") << "only an actor with a definition is renamed";
}

TEST_F(ActorTest, EffectPointsLeftUnsetTakeTheActorsOwnTransform) {
  engine::SceneObject& head = engine::CreateObject("Head");
  // The point is set while the object is still inactive, before the hub is created and fills the
  // gaps. Only the head is given, so the other six points must fall back to the actor.
  auto& actor = CreateActor("Knight", Type::NPC, Definition("Knight"), [&](engine::SceneObject&, QuarnActor& hub) {
    hub.effectTargetPoints.head = &head.transform();
  });
  const auto& points = actor.effectTargetPoints;
  EXPECT_EQ(points.head, engine::Ref<engine::Transform>(head.transform()));
  for (const auto& point :
       {points.mainHand, points.offHand, points.upperBody, points.root, points.leftFoot, points.rightFoot}) {
    EXPECT_EQ(point, engine::Ref<engine::Transform>(actor.transform()));
  }
}

// What a definition with 150 health and 10 experience becomes at a level. Normal keeps both, WTF
// gives four times both, and EasyPeasy gives a whole 37 health and no experience.
struct DifficultyCase {
  GameDifficulty::DifficultyLevels level;
  float health;
  int experience;
};

TEST_F(ActorTest, AComputerActorsCopyIsScaledByTheDifficulty) {
  const DifficultyCase cases[] = {
      {GameDifficulty::DifficultyLevels::EasyPeasy, 37, 0},
      {GameDifficulty::DifficultyLevels::Normal, 150, 10},
      {GameDifficulty::DifficultyLevels::WTF, 600, 40},
  };
  auto& difficulty = engine::CreateObject("Difficulty").AddComponent<GameDifficulty>();
  auto& player = CreateActor("Hero", Type::PlayerCharacter, Definition("Hero"),
                             [](engine::SceneObject& object, QuarnActor&) { object.AddComponent<PlayerController>(); });
  std::vector<engine::Ref<QuarnActor>> registered;
  ActorEvents::registerNPC.Add([&](engine::Ref<QuarnActor> actor) { registered.push_back(actor); });
  for (const auto& [level, health, experience] : cases) {
    SCOPED_TRACE(static_cast<int>(level));
    // The level is set before the actor is created, since the actor's copy is scaled from the
    // level in force then. Each round therefore needs a new actor.
    difficulty.SetGameDifficulty(level);
    auto definition = Definition("Brute", 150);
    definition->maxEnergy = 10;
    definition->experience = 10;
    definition->defense = 0.1f;
    auto& npc = CreateActor("Brute", Type::NPC, definition);
    runtime.Step();
    EXPECT_EQ(npc.character->maxHealth, health);
    EXPECT_EQ(npc.character->health, health);
    // Energy is compared with the copy's own maximum, so this checks that it starts full, whatever
    // the scaling made of the 10.
    EXPECT_EQ(npc.character->energy, npc.character->maxEnergy);
    EXPECT_FLOAT_EQ(npc.character->defense, 0.1f * GameDifficulty::modifiedDifficulty());
    EXPECT_EQ(npc.character->experience, experience);
    EXPECT_EQ(npc.character->actor, engine::Ref<QuarnActor>(npc));
    EXPECT_EQ(definition->maxHealth, 150) << "the definition is shared and untouched";
    // Brutes from earlier rounds are still in the scene, so this also shows that the hero is
    // chosen over another computer actor.
    EXPECT_EQ(npc.activeTargetInfo.actor, engine::Ref<QuarnActor>(player));
    EXPECT_EQ(registered.back(), engine::Ref<QuarnActor>(npc));
  }
}

// Sets up a computer actor taken from a pool, with a body, an agent, a collider on the root and
// another on a child, plus a hero to act as its killer. The pool matters because a dead actor is
// expected to go back there instead of being destroyed.
class ComputerDeathTest : public ActorTest {
 protected:
  ComputerDeathTest() {
    // A quarter second is exact in binary, so 3 s is precisely 12 frames and the tests can name
    // the frame in which a timer runs out.
    runtime.SetFrameStep(0.25);
    brute = engine::CreateTemplate("Brute", [](engine::SceneObject& root) {
      root.AddComponent<engine::Rigidbody>();
      root.AddComponent<engine::BoxCollider>();
      root.AddComponent<engine::NavMeshAgent>();
      root.AddComponent<KORVEX::Actors::QuarnNavigator>();
      root.AddComponent<KORVEX::Actors::QuarnDamageHandler>();
      auto& actor = root.AddComponent<QuarnActor>();
      actor.characterDefinition = Definition("Brute");
      actor.characterDefinition->experience = 7;
      actor.removeTime = 3.0f;
      engine::SceneObject& limb = engine::CreateObject("Limb", root.transform());
      limb.AddComponent<engine::SphereCollider>();
      auto& renderer = limb.AddComponent<engine::MeshRenderer>();
      renderer.SetSharedMaterial(std::make_shared<engine::Material>("Glow"));
      auto& fader = limb.AddComponent<EmissionFader>();
      fader.fadeDelay = 0.0f;
    });
    engine::SceneObject& poolObject = engine::CreateObject("Pool");
    // The pool is inactive while its template is assigned, so it already has one when it comes
    // alive.
    poolObject.SetActive(false);
    poolObject.AddComponent<GameObjectPool>()._gameObjectTemplate = brute;
    poolObject.SetActive(true);
    engine::CreateObject("PoolManager").AddComponent<PoolManager>();
    // Gives the pool and its manager a frame to start before a body is requested.
    runtime.Step();
    npc = PoolManager::GetGameObjectFromPool(brute)->GetComponent<QuarnActor>();
    player = &CreateActor("Hero", Type::PlayerCharacter, Definition("Hero"));
    // Lets the body and the hero start, so that a test begins with both running.
    runtime.Step();
  }

  // The template is also the key under which the pool manager is asked for a body.
  engine::Ref<engine::SceneObject> brute;
  engine::Ref<QuarnActor> npc;
  QuarnActor* player = nullptr;
};

TEST_F(ComputerDeathTest, TheBodyStopsAndIsReleasedExactlyTheRemoveTimeLater) {
  std::vector<int> scores;
  GameEvents::Player::scoreIncrease.Add([&](int points) { scores.push_back(points); });
  ActorEvents::actorKilled.Raise(npc, player);

  EXPECT_EQ(npc->readinessState, QuarnActor::ReadinessStates::Dead);
  EXPECT_TRUE(npc->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(npc->GetComponent<engine::NavMeshAgent>()->enabled());
  // Covers the box on the root and the sphere on the limb: a dead body must not block anything
  // with either.
  for (const auto& collider : npc->GetComponentsInChildren<engine::Collider>(true)) EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(scores, std::vector<int>{7});
  // The fader has no delay, so a single frame is enough to see it begin.
  runtime.Step();
  EXPECT_EQ(npc->GetComponentInChildren<EmissionFader>()->material->globalIlluminationFlags,
            engine::MaterialGlobalIlluminationFlags::RealtimeEmissive)
      << "the fade has begun";

  // The same death reported again must not score twice, nor add a second timer that could release
  // the body at another time.
  ActorEvents::actorKilled.Raise(npc, player);
  EXPECT_EQ(scores, std::vector<int>{7}) << "a second report changes nothing";
  EXPECT_EQ(npc->GetComponents<DespawnTimer>().size(), 1u);

  // With the frame above, 0.25 + 2.5 = 2.75 s have passed, so the body is still out; the next
  // frame reaches exactly 3 s and releases it.
  runtime.AdvanceSeconds(2.5);
  EXPECT_TRUE(npc->sceneObject().activeSelf());
  runtime.Step();
  EXPECT_FALSE(npc->sceneObject().activeSelf()) << "back in its pool 3 s after the death";
  EXPECT_TRUE(npc) << "released, not destroyed";
}

// The pool hands the released body out again: it comes back as it started, and only its next
// death sends it back.
TEST_F(ComputerDeathTest, ABodyHandedOutAgainByItsPoolComesBackAliveUntilItsNextDeath) {
  // Switched off before the death, so that restoring each collider's earlier state can be told
  // apart from simply switching them all on.
  npc->GetComponentInChildren<engine::SphereCollider>()->SetEnabled(false);
  ActorEvents::actorKilled.Raise(npc, player);
  // One frame more than the 3 s remove time.
  runtime.AdvanceSeconds(3.25);
  ASSERT_FALSE(npc->sceneObject().activeSelf());

  // The pool must return this very object, otherwise the checks below would look at a body that
  // never died.
  ASSERT_EQ(PoolManager::GetGameObjectFromPool(brute), engine::Ref<engine::SceneObject>(npc->sceneObject()));
  EXPECT_EQ(npc->readinessState, QuarnActor::ReadinessStates::Alert);
  EXPECT_EQ(npc->character->health, npc->character->maxHealth);
  EXPECT_TRUE(npc->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(npc->GetComponentInChildren<engine::SphereCollider>()->enabled()) << "off before the death, off still";
  EXPECT_FALSE(npc->GetComponent<engine::Rigidbody>()->isKinematic()) << "as it was before the death";
  runtime.AdvanceSeconds(1.0);
  EXPECT_TRUE(npc->GetComponent<engine::NavMeshAgent>()->enabled()) << "a second after coming back";
  EXPECT_TRUE(npc->isTicking) << "deciding again";
  // Longer than the remove time, so a timer left running from the first death would have released
  // the body by now.
  runtime.AdvanceSeconds(5.0);
  EXPECT_TRUE(npc->sceneObject().activeSelf()) << "the last death's timer does not count again";

  ActorEvents::actorKilled.Raise(npc, player);
  EXPECT_EQ(npc->readinessState, QuarnActor::ReadinessStates::Dead) << "it can die again";
  runtime.AdvanceSeconds(3.25);
  EXPECT_FALSE(npc->sceneObject().activeSelf());
  // The second death leaves one timer on the object, so timers don't pile up as a body is reused.
  EXPECT_EQ(npc->GetComponents<DespawnTimer>().size(), 1u);
}

TEST_F(ActorTest, AComputerActorForgetsAKilledTargetAndTauntsAboutFourTimesInFive) {
  auto& npc = CreateActor("Brute", Type::NPC, Definition("Brute"),
                          [](engine::SceneObject& object, QuarnActor&) { AddSkeleton(object); });
  auto& prey = CreateActor("Prey", Type::NPC, Definition("Prey"));
  runtime.Step();
  // Seeded after the set-up, so random draws made while the actors start don't shift the sequence
  // the trials use.
  engine::Random::Seed(25);
  auto& skeleton = *npc.GetComponent<engine::Animator>();
  int taunts = 0;
  for (int trial = 0; trial < 200; ++trial) {
    // Cleared in each round, because a taunt from an earlier round would otherwise be counted
    // again.
    skeleton.SetBool("Taunted", false);
    // The target is forgotten at each report, so it has to be given back before the next. The prey
    // is already dead after the first round, yet the brute must still react to the event.
    npc.activeTargetInfo = {prey, &prey.transform()};
    ActorEvents::actorKilled.Raise(prey, nullptr);
    EXPECT_FALSE(npc.activeTargetInfo.actor);
    if (skeleton.GetBool("Taunted")) ++taunts;
  }
  // Four in five of 200 is 160; the bounds allow fewer than 20 either way.
  EXPECT_GT(taunts, 140);
  EXPECT_LT(taunts, 180);
  EXPECT_NE(npc.readinessState, QuarnActor::ReadinessStates::Dead);
}

TEST_F(ActorTest, ANewLevelRemovesComputerActorsAndTheLevelsEndStopsTheirDecisions) {
  auto& hero = CreateActor("Hero", Type::PlayerCharacter, Definition("Hero"));
  auto& npc = CreateActor("Brute", Type::NPC, Definition("Brute"));
  // The references above can't be used once their objects are destroyed, whereas a Ref can still
  // be tested and is then false.
  const engine::Ref<QuarnActor> heroRef(hero);
  const engine::Ref<QuarnActor> npcRef(npc);
  runtime.Step();
  EXPECT_TRUE(npc.isTicking);
  GameEvents::Gameplay::reachLevelEndGoal.Raise();
  // A frame passes before the check because a stopped decision loop can start again on the next
  // frame; after the level's end it must not.
  runtime.Step();
  EXPECT_FALSE(npc.isTicking) << "and stays stopped";
  GameEvents::Gameplay::startNewLevel.Raise(2);
  runtime.Step();
  EXPECT_FALSE(npcRef);
  EXPECT_TRUE(heroRef);
}

TEST_F(ActorTest, ADecisionLoopStoppedWithItsObjectStartsAgainOnTheNextFrame) {
  auto& npc = CreateActor("Brute", Type::NPC, nullptr);
  runtime.Step();
  EXPECT_TRUE(npc.isTicking) << "also without a definition";
  // The loop stops at once with the object, but needs a frame after reactivation to start again.
  npc.sceneObject().SetActive(false);
  EXPECT_FALSE(npc.isTicking);
  npc.sceneObject().SetActive(true);
  runtime.Step();
  EXPECT_TRUE(npc.isTicking);
}

TEST_F(ActorTest, TheActionStateFollowsTheAnimatorAndTheTargetsDistance) {
  auto& plain = CreateActor("Plain", Type::NPC, Definition("Plain"));
  auto& npc = CreateActor("Brute", Type::NPC, Definition("Brute"),
                          [](engine::SceneObject& object, QuarnActor&) { AddSkeleton(object); });
  auto& prey = CreateActor("Prey", Type::NPC, Definition("Prey"));
  runtime.Step();
  EXPECT_EQ(plain.actionState, QuarnActor::ActionStates::Spawning) << "no skeletal animator";
  runtime.Step();
  EXPECT_EQ(npc.actionState, QuarnActor::ActionStates::Idle) << "no target";
  // The skeleton stays in its one state, tagged "Locomotion", so only the target and its distance
  // decide: none gives Idle, 1 away gives Interacting, 5 away gives Roaming.
  npc.activeTargetInfo = {prey, &prey.transform()};
  prey.transform().SetPosition({1, 0, 0});
  runtime.Step();
  EXPECT_EQ(npc.actionState, QuarnActor::ActionStates::Interacting);
  EXPECT_FLOAT_EQ(npc.distanceToActiveTarget, 1.0f);
  prey.transform().SetPosition({5, 0, 0});
  runtime.Step();
  EXPECT_EQ(npc.actionState, QuarnActor::ActionStates::Roaming) << "a moving state and a target out of reach";
}

TEST_F(ActorTest, CollidersGiveEachOwningActorOnceAndCanLeaveBossesOut) {
  // Two colliders for each actor, one of them on a child, so the look-up has to climb to the owner
  // and drop repeats.
  const auto withCollider = [](engine::SceneObject& object, QuarnActor&) {
    object.AddComponent<engine::BoxCollider>();
    engine::CreateObject("Arm", object.transform()).AddComponent<engine::SphereCollider>();
  };
  auto& grunt = CreateActor("Grunt", Type::NPC, nullptr, withCollider);
  auto& boss = CreateActor("Boss", Type::NPCBoss, nullptr, withCollider);
  auto& rock = engine::CreateObject("Rock").AddComponent<engine::BoxCollider>();
  std::vector<engine::Ref<engine::Collider>> colliders{boss.GetComponent<engine::Collider>(), &rock,
                                                       grunt.GetComponentInChildren<engine::SphereCollider>(),
                                                       grunt.GetComponent<engine::Collider>()};
  // Actors come in the order their first collider appears. The rock belongs to no actor and is
  // skipped, and the grunt's two colliders yield one entry.
  EXPECT_EQ(QuarnActor::GetEnemyActorsFromColliders(colliders, false),
            (std::vector<engine::Ref<QuarnActor>>{boss, grunt}));
  EXPECT_EQ(QuarnActor::GetEnemyActorsFromColliders(colliders, true), std::vector<engine::Ref<QuarnActor>>{grunt});
}

TEST_F(ActorTest, TheAgentComesOnOneSecondAfterTheStart) {
  runtime.SetFrameStep(0.25);
  auto& npc = CreateActor("Brute", Type::NPC, Definition("Brute"), [](engine::SceneObject& object, QuarnActor&) {
    object.AddComponent<engine::NavMeshAgent>().SetEnabled(false);
    object.AddComponent<KORVEX::Actors::QuarnNavigator>();
  });
  // Four frames of 0.25 s end with the agent still off; the fifth switches it on.
  runtime.AdvanceSeconds(1.0);
  EXPECT_FALSE(npc.GetComponent<engine::NavMeshAgent>()->enabled());
  runtime.Step();
  EXPECT_TRUE(npc.GetComponent<engine::NavMeshAgent>()->enabled());
}

TEST_F(ActorTest, SkinnedMeshesAreDrawnOnlyWithinTheRenderDistanceOfThePlayer) {
  // A bare object carrying the tag is enough: the distance is measured to it although it has no
  // hub.
  engine::SceneObject& player = engine::CreateObject("Hero");
  player.SetTag("Player");
  auto& npc = CreateActor("Brute", Type::NPC, Definition("Brute"), [](engine::SceneObject& object, QuarnActor& hub) {
    engine::CreateObject("Body", object.transform()).AddComponent<engine::SkinnedMeshRenderer>();
    hub.maxRenderDistance = 10;
  });
  const auto mesh = npc.GetComponentInChildren<engine::SkinnedMeshRenderer>();
  // The brute stands at the origin with a render distance of 10, so 12 away hides the mesh and 9
  // shows it again.
  player.transform().SetPosition({0, 0, 12});
  runtime.Step();
  EXPECT_FALSE(mesh->enabled());
  EXPECT_FLOAT_EQ(npc.distanceToLocalPlayer, 12.0f);
  player.transform().SetPosition({0, 0, 9});
  runtime.Step();
  EXPECT_TRUE(mesh->enabled());
}

}  // namespace
}  // namespace action_testing
