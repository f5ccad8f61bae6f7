/*
 * Checks the small parts of combat one at a time: health that takes signed hits, contact triggers,
 * a gun, its tracer, a turret and exploding objects. Damage to a receiver travels as an event that
 * names it, and negative amounts hurt; a blast deals positive amounts to what it reaches. Tracers
 * come from a pool, which needs a frame to be registered before a gun can draw on it. The timed
 * fixtures fix the frame length, so reloads and flights can be counted in frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "action/ai_turret.h"
#include "action/collider_event_trigger.h"
#include "action/damage_info.h"
#include "action/damage_receiver.h"
#include "action/explodable.h"
#include "action/projectile.h"
#include "action/weapon_shooter.h"
#include "engine/core/instantiate.h"
#include "engine/core/member_table.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "game/scene_utils/camera_components.h"
#include "tests/action/actors/actor_fixture.h"
#include "tests/support/engine_test.h"

namespace {

using KORVEX::ObjectPooling::GameObjectPool;
using KORVEX::ObjectPooling::PoolManager;
using SolvaneGames::DamageInfo;
using SolvaneGames::DamageReceiver;
using SolvaneGames::DamageType;
using SolvaneGames::Events::GameEvents;

class CombatPiecesTest : public test_support::EngineTest {};

DamageReceiver& CreateReceiver(int health, bool invincible = false) {
  engine::SceneObject& object = engine::CreateObject("Crate");
  object.SetActive(false);
  auto& receiver = object.AddComponent<DamageReceiver>();
  // Health is set while the object is inactive, so activation takes this value as maxHealth.
  receiver.health = health;
  receiver.isInvincible = invincible;
  object.SetActive(true);
  return receiver;
}

void Hit(DamageReceiver& receiver, int amount) {
  // The amount is added to health as it stands: -14 hurts and 50 heals.
  DamageInfo shot(amount, nullptr, nullptr, DamageType::Crush, false);
  GameEvents::Gameplay::damageDealt.Raise(receiver, shot);
}

// A pool of the template, registered by a pool manager at its start.
GameObjectPool& CreatePool(const engine::Ref<engine::SceneObject>& made) {
  // The pool is active with its template before the manager is created, so the manager finds it
  // complete. Registration waits for the manager's start, which is why callers step the runtime
  // once before they fire.
  engine::SceneObject& poolObject = engine::CreateObject("Pool");
  poolObject.SetActive(false);
  auto& pool = poolObject.AddComponent<GameObjectPool>();
  pool._gameObjectTemplate = made;
  poolObject.SetActive(true);
  engine::CreateObject("PoolManager").AddComponent<PoolManager>();
  return pool;
}

struct ReceiverCase {
  bool invincible;
  std::vector<int> hits;
  int health;
};

TEST_F(CombatPiecesTest, AReceiverAddsHitsAndHealsNoHigherThanItsStartingHealth) {
  // From 30, a hit of -14 leaves 16; 50 more would be 66 but stops at 30. The invincible receiver
  // ignores the -14, so a heal of 10 finds it full.
  const ReceiverCase cases[] = {
      {false, {-14}, 16}, {false, {50}, 30}, {false, {-14, 50}, 30}, {true, {-14}, 30}, {true, {-14, 10}, 30},
  };
  for (const auto& [invincible, hits, health] : cases) {
    SCOPED_TRACE(testing::Message() << "invincible " << invincible << " hits " << hits.size());
    auto& receiver = CreateReceiver(30, invincible);
    for (const int amount : hits) Hit(receiver, amount);
    EXPECT_EQ(receiver.health, health);
    EXPECT_EQ(receiver.maxHealth, 30);
  }
}

TEST_F(CombatPiecesTest, AnInvincibleReceiverStillHealsUpToItsMaximum) {
  auto& receiver = CreateReceiver(30, true);
  // Set after activation, so the maximum stays 30. The second heal would reach 35 and is cut to
  // 30.
  receiver.health = 15;
  Hit(receiver, 10);
  EXPECT_EQ(receiver.health, 25);
  Hit(receiver, 10);
  EXPECT_EQ(receiver.health, 30);
}

TEST_F(CombatPiecesTest, TwoLethalHitsAnnounceOneDeathPerEnabling) {
  auto& receiver = CreateReceiver(10);
  auto& other = CreateReceiver(10);
  int deaths = 0;
  GameEvents::Player::playerKilled.Add([&] { ++deaths; });
  // 10 - 10 = 0 already counts as dead. The second hit still lowers health to -10 but raises no
  // event, because the receiver is marked as dead.
  Hit(receiver, -10);
  Hit(receiver, -10);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(receiver.health, -10) << "a death is not clamped";
  EXPECT_EQ(other.health, 10) << "each hit names its receiver";
  receiver.SetEnabled(false);
  receiver.SetEnabled(true);
  EXPECT_FALSE(receiver.isDead()) << "enabling clears the death, not the health";
  // Health was still -10 after enabling, so this small hit is lethal again, and with the mark
  // cleared it is announced.
  Hit(receiver, -1);
  EXPECT_EQ(deaths, 2);
}

TEST_F(CombatPiecesTest, AReceiversBarShowsItsHealthAndHidesAtFullHealthWhenAskedTo) {
  const auto bar = engine::CreateTemplate("Bar", [](engine::SceneObject& root) {
    auto& fill = engine::CreateObject("Fill", root.transform());
    fill.AddComponent<ImageAccessor>().image = fill.AddComponent<engine::Image>();
  });
  engine::SceneObject& object = engine::CreateObject("Crate");
  object.SetActive(false);
  auto& receiver = object.AddComponent<DamageReceiver>();
  receiver.health = 40;
  receiver.healthBarPrefab = bar;
  receiver.healthBarOffset = {0, 2, 0};
  receiver.alwaysDisplayHealthbar = false;
  object.SetActive(true);
  runtime.Step();

  ASSERT_TRUE(receiver.healthBar());
  EXPECT_EQ(receiver.healthBar()->transform().parent(), engine::Ref<engine::Transform>(object.transform()));
  EXPECT_EQ(receiver.healthBar()->transform().localPosition(), engine::Vector3(0, 2, 0));
  EXPECT_EQ(receiver.healthMeterImage()->color, engine::Color(0, 1, 0, 1));
  EXPECT_FALSE(receiver.healthBar()->activeSelf()) << "hidden at full health";
  Hit(receiver, -10);
  // The bar follows health on a frame, not inside the hit. 40 - 10 leaves 30 of 40, a fill of
  // 0.75.
  runtime.Step();
  EXPECT_TRUE(receiver.healthBar()->activeSelf());
  EXPECT_FLOAT_EQ(receiver.healthMeterImage()->fillAmount(), 0.75f);
}

class ContactEventsTest : public test_support::EngineTest {};

TEST_F(ContactEventsTest, AContactEventTriggerThatIsNotRepeatableRaisesOnceAndTurnsItselfOff) {
  for (const bool repeatable : {true, false}) {
    SCOPED_TRACE(repeatable);
    engine::SceneObject& pad = engine::CreateObject("Pad");
    pad.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    pad.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& trigger = pad.AddComponent<SolvaneGames::ColliderEventTrigger>();
    trigger.isRepeatable = repeatable;
    int raised = 0;
    // Entry and stay share one counter. A repeatable trigger adds one for the entry and more while
    // contact lasts; the other adds one and is disabled before a stay can count.
    trigger.onTriggerEnter.AddListener([&] { ++raised; });
    trigger.onTriggerStay.AddListener([&] { ++raised; });
    engine::SceneObject& visitor = engine::CreateObject("Visitor");
    // The visitor spends a frame 30 away, so contact begins by moving in and not by being created
    // inside the trigger.
    visitor.transform().SetPosition({0, 0, 30});
    visitor.AddComponent<engine::SphereCollider>();
    runtime.Step();
    visitor.transform().SetPosition({0, 0, 0});
    runtime.StepFrames(10);
    EXPECT_EQ(trigger.enabled(), repeatable);
    if (repeatable) {
      EXPECT_GT(raised, 2);
    } else {
      EXPECT_EQ(raised, 1);
    }
    RestartRuntime();
  }
}

class WeaponTest : public test_support::EngineTest {
 protected:
  WeaponTest() { runtime.SetFrameStep(0.05); }
};

TEST_F(WeaponTest, APressDuringTheRefireTimeIsDropped) {
  auto& weapon = engine::CreateObject("Gun").AddComponent<WeaponShooter>();
  std::vector<double> shots;
  const auto press = [&](double at) {
    // A shot is recognized by readyToFire going from true to false across the message. The time
    // passed in is a label that has to agree with the advances between the presses.
    const bool ready = weapon.readyToFire;
    weapon.sceneObject().SendMessage("FireWeapon");
    if (ready && !weapon.readyToFire) shots.push_back(at);
  };
  press(0.0);
  runtime.AdvanceSeconds(0.1);
  press(0.1);
  runtime.AdvanceSeconds(0.2);
  // The gun is ready 0.3 s after the first shot, so the dropped press at 0.1 s did not restart the
  // reload.
  press(0.3);
  EXPECT_EQ(shots, (std::vector<double>{0.0, 0.3}));
  runtime.AdvanceSeconds(0.3);
  EXPECT_TRUE(weapon.readyToFire);
}

TEST_F(WeaponTest, AShotComesFromThePoolsAtTheMuzzleFacingAlongItAndAimedAtTheAimPoint) {
  const auto tracer = engine::CreateTemplate(
      "Tracer", [](engine::SceneObject& root) { root.AddComponent<SolvaneGames::Projectile>().tracerSpeed = 0.5f; });
  auto& pool = CreatePool(tracer);
  runtime.Step();
  engine::SceneObject& gun = engine::CreateObject("Gun");
  auto& weapon = gun.AddComponent<WeaponShooter>();
  engine::SceneObject& muzzle = engine::CreateObject("Muzzle", gun.transform());
  muzzle.transform().SetPosition({1, 2, 3});
  // A yaw of 90 degrees turns forward from +z to +x. The gun itself still faces +z, so the shot's
  // direction can come just from the muzzle.
  muzzle.transform().SetRotation(engine::FromEuler(0, 90, 0));
  weapon.muzzlePoint = muzzle.transform();
  weapon.projectilePrefab = tracer;
  weapon.aimPoint = engine::CreateObject("Aim").transform();

  weapon.FireWeapon();

  // No frame has run since the shot, so the tracer has not yet moved from the muzzle. The pool's
  // list holds objects in use too.
  ASSERT_EQ(pool.pooledObjects().size(), 1u);
  const auto shot = pool.pooledObjects().front();
  EXPECT_TRUE(shot->activeSelf());
  EXPECT_EQ(shot->transform().position(), engine::Vector3(1, 2, 3));
  EXPECT_NEAR(shot->transform().forward().x, 1.0f, 1e-5f);
  EXPECT_EQ(shot->GetComponent<SolvaneGames::Projectile>()->aimPoint(), weapon.aimPoint);
}

TEST_F(WeaponTest, WithoutAMuzzleTheShotLeavesAtTheAimHeightAndCanRideWithTheShooter) {
  const auto tracer = engine::CreateTemplate(
      "Tracer", [](engine::SceneObject& root) { root.AddComponent<SolvaneGames::Projectile>(); });
  auto& pool = CreatePool(tracer);
  runtime.Step();
  engine::SceneObject& player = engine::CreateObject("Player");
  player.transform().SetPosition({4, 0, -2});
  auto& weapon = player.AddComponent<WeaponShooter>();
  weapon.projectilePrefab = tracer;
  weapon.aimHeight = 1.5f;

  weapon.FireWeapon();
  const auto loose = pool.pooledObjects().front();
  EXPECT_EQ(loose->transform().position(), engine::Vector3(4, 1.5f, -2));
  EXPECT_NE(loose->transform().parent().get(), &player.transform());

  weapon.spawnAsPlayerChild = true;
  // Makes the gun ready without waiting for the reload. The first shot is still active, so the
  // pool has to supply a second object.
  weapon.ResetFiringMechanism();
  weapon.FireWeapon();
  const auto carried = pool.pooledObjects().back();
  ASSERT_NE(carried, loose);
  EXPECT_EQ(carried->transform().parent().get(), &player.transform());
  EXPECT_EQ(carried->transform().position(), engine::Vector3(4, 1.5f, -2));
}

class ProjectileTest : public test_support::EngineTest {
 protected:
  ProjectileTest() {
    runtime.SetFrameStep(0.1);
    tracer = engine::CreateTemplate(
        "Tracer", [](engine::SceneObject& root) { root.AddComponent<SolvaneGames::Projectile>().layerMask = -1; });
    pool = &CreatePool(tracer);
    runtime.Step();
  }

  // A pooled shot at the origin facing +z, flying at that speed.
  SolvaneGames::Projectile& Shoot(float tracerSpeed) {
    // Position and speed are set after the shot leaves the pool but before its first frame, which
    // is when it fires and reads them.
    const auto shot = PoolManager::GetGameObjectFromPool(tracer);
    shot->transform().SetPosition({0, 0, 0});
    auto& projectile = *shot->GetComponent<SolvaneGames::Projectile>();
    projectile.tracerSpeed = tracerSpeed;
    return projectile;
  }

  engine::Ref<engine::SceneObject> tracer;
  GameObjectPool* pool = nullptr;
};

TEST_F(ProjectileTest, AShotHurtsTheReceiverItStrikesByTenToFourteenAndEndsThere) {
  DamageReceiver& crate = CreateReceiver(100);
  crate.transform().SetPosition({0, 0, 10});
  crate.sceneObject().AddComponent<engine::BoxCollider>();
  runtime.Step();
  std::vector<int> amounts;
  GameEvents::Gameplay::damageDealt.Add(
      [&](engine::Ref<DamageReceiver>, DamageInfo& hit) { amounts.push_back(hit.amount); });

  auto& shot = Shoot(0.5f);
  // The crate is found and hurt on this first frame, while the tracer still has its way to fly.
  runtime.Step();

  ASSERT_EQ(amounts.size(), 1u);
  EXPECT_GE(amounts[0], -14);
  EXPECT_LE(amounts[0], -10);
  // The tracer flies to the crate's position, not to the near face of its box.
  EXPECT_EQ(shot.tracerEndPosition(), engine::Vector3(0, 0, 10));
  EXPECT_TRUE(shot.sceneObject().activeSelf()) << "half a second of flight at speed 0.5";
  // Five more frames make 0.6 s in all, past the half second of flight.
  runtime.StepFrames(5);
  EXPECT_FALSE(shot.sceneObject().activeSelf()) << "back in its pool at the end";
}

TEST_F(ProjectileTest, AShotOfSpeedOneOrMoreIsAtItsEndAtOnceEvenWithNoFrameTime) {
  for (const float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    // A tracer moved by frame time would stay at its start here. From speed 1 upward it is put at
    // its end instead, which lies 100 ahead when nothing is struck.
    engine::Time::SetTimeScale(0.0f);
    auto& shot = Shoot(speed);
    runtime.Step();
    EXPECT_FALSE(shot.sceneObject().activeSelf()) << "released on its first frame";
    EXPECT_EQ(shot.transform().position(), engine::Vector3(0, 0, 100));
    // The fired mark is cleared on release, so the pooled object can fire again when it is next
    // taken out.
    EXPECT_FALSE(shot.hasFired());
  }
}

class TurretTest : public test_support::EngineTest {
 protected:
  TurretTest() {
    runtime.SetFrameStep(0.1);
    engine::SceneObject& player = engine::CreateObject("Player");
    player.SetTag("Player");
    player.AddComponent<engine::BoxCollider>();
    playerTransform = &player.transform();
    engine::SceneObject& turretObject = engine::CreateObject("Turret");
    turretObject.SetActive(false);
    // The turret faces -z, at 180 degrees, while its aim rests at 150. Turning back to rest is
    // thus a visible 30 degrees.
    turretObject.transform().SetRotation(engine::FromEuler(0, 180, 0));
    weapon = &turretObject.AddComponent<WeaponShooter>();
    weapon->muzzlePoint = engine::CreateObject("Muzzle", turretObject.transform()).transform();
    aim = &engine::CreateObject("Aim").transform();
    aim->SetRotation(engine::FromEuler(0, 150, 0));
    turret = &turretObject.AddComponent<AITurret>();
    turret->aimTransform = *aim;
    turretObject.SetActive(true);
  }

  engine::Transform* playerTransform = nullptr;
  engine::Transform* aim = nullptr;
  WeaponShooter* weapon = nullptr;
  AITurret* turret = nullptr;
};

TEST_F(TurretTest, BeyondItsActiveDistanceATurretTurnsBackToRestAndHoldsFire) {
  playerTransform->SetPosition({0, 0, -16});
  runtime.StepFrames(3);
  EXPECT_TRUE(weapon->readyToFire);
  EXPECT_LT(engine::Angle(turret->transform().localRotation(), turret->aimStartRotation()), 30.0f)
      << "on its way toward the rest of 150 degrees from 180";
  EXPECT_GT(engine::Angle(turret->transform().localRotation(), turret->aimStartRotation()), 0.1f);
}

TEST_F(TurretTest, WithinItsActiveDistanceATurretFiresWhenTheMuzzlePointsWithinFifteenDegrees) {
  struct Case {
    engine::Vector3 player;
    bool fires;
  };
  // From the muzzle facing -z: 10 straight ahead, then about 11 and 22 degrees off.
  const Case cases[] = {{{0, 0, -10}, true}, {{2, 0, -10}, true}, {{4, 0, -10}, false}};
  for (const auto& [at, fires] : cases) {
    SCOPED_TRACE(at.x);
    // A speed of 0 holds the turret at 180 degrees, so the player's position alone sets the angle.
    turret->aimSpeed = 0.0f;
    // A reload pending from the previous case could set readyToFire in the middle of this one and
    // hide its shot, so it is cancelled before the flag is set by hand.
    weapon->CancelInvoke();
    weapon->readyToFire = true;
    playerTransform->SetPosition(at);
    runtime.StepFrames(2);
    EXPECT_EQ(!weapon->readyToFire, fires);
  }
}

TEST_F(TurretTest, ATargetAheadOfTheTurretOnZIsIgnored) {
  // The player is well within range but at a greater z than the turret. Being ignored means more
  // than holding fire: the turret does not even turn back to its rest.
  playerTransform->SetPosition({0, 0, 5});
  const engine::Quaternion before = turret->transform().localRotation();
  runtime.StepFrames(3);
  EXPECT_TRUE(weapon->readyToFire);
  EXPECT_EQ(turret->transform().localRotation(), before);
}

TEST_F(TurretTest, ATargetAtTheTurretItselfGetsNoDepthOffset) {
  turret->aimOffset = {0, 0, 4};
  // Player and turret share the origin, so the direction between them has length 0. Normalizing it
  // for the depth offset would give NaN, which would spread into the aim's angles.
  playerTransform->SetPosition({0, 0, 0});
  runtime.StepFrames(2);
  const engine::Vector3 euler = aim->localEulerAngles();
  EXPECT_FALSE(std::isnan(euler.z));
}

// Answers "TakeDamage" like any object caught in a blast.
class Crate : public engine::Behaviour {
  ENGINE_COMPONENT(Crate)

 public:
  static void RegisterMembers(engine::MemberTable& table) { table.RegisterMessage("TakeDamage", &Crate::TakeDamage); }
  void TakeDamage(DamageInfo& damage) { amounts.push_back(damage.amount); }
  std::vector<int> amounts;
};

class ExplodableTest : public action_testing::ActorTest {
 protected:
  Explodable& CreateExplodable(const char* name, engine::Vector3 at, float durability, float radius) {
    engine::SceneObject& object = engine::CreateObject(name);
    object.transform().SetPosition(at);
    object.AddComponent<engine::BoxCollider>();
    auto& explodable = object.AddComponent<Explodable>();
    explodable.durability = durability;
    explodable.BlastRadius = radius;
    // Yields 10, as the upper end is left out, so the durabilities and amounts below are exact.
    explodable.blastDamage = {10, 11};
    explodable.LayersAffected = -1;
    return explodable;
  }
};

TEST_F(ExplodableTest, AnExplodableSurvivesDamageShortOfItsDurabilityAndExplodesAtTheRest) {
  auto& barrel = CreateExplodable("Barrel", {}, 200, 5);
  const engine::Ref<engine::SceneObject> object(barrel.sceneObject());
  runtime.Step();
  DamageInfo area(150, nullptr, nullptr, DamageType::Crush, false);
  // The message carries a DamageInfo and the later call a plain number, and both draw on one
  // durability: 200 - 150 = 50, then 50 - 50 = 0. Reaching 0 is enough to explode.
  barrel.sceneObject().SendMessage("TakeDamage", engine::MessageArgument::Lend(area));
  EXPECT_FALSE(barrel.hasExploded());
  EXPECT_TRUE(barrel.collider()->enabled());
  barrel.TakeDamage(50.0f);
  EXPECT_TRUE(barrel.hasExploded());
  EXPECT_FALSE(barrel.collider()->enabled());
  runtime.StepFrames(2);
  EXPECT_FALSE(object) << "nothing in range, so it goes at once";
}

TEST_F(ExplodableTest, ABlastVisitsOneColliderPerFrameThenDestroysTheExplodable) {
  auto& barrel = CreateExplodable("Barrel", {}, 1, 5);
  // The plain reference is unusable once the barrel is destroyed; this one can still be asked
  // whether the object exists.
  const engine::Ref<engine::SceneObject> object(barrel.sceneObject());
  std::vector<Crate*> crates;
  for (const float x : {2.0f, -2.0f}) {
    engine::SceneObject& crate = engine::CreateObject("Crate");
    crate.transform().SetPosition({x, 0, 0});
    crate.AddComponent<engine::BoxCollider>();
    crates.push_back(&crate.AddComponent<Crate>());
  }
  runtime.Step();
  barrel.TakeDamage(1.0f);
  // Which crate is found first is left open, so the hits are summed. One falls inside TakeDamage,
  // one on the next frame, and the frame after that destroys the barrel.
  const auto hits = [&] { return crates[0]->amounts.size() + crates[1]->amounts.size(); };
  EXPECT_EQ(hits(), 1u);
  runtime.Step();
  EXPECT_EQ(hits(), 2u);
  EXPECT_TRUE(object);
  runtime.Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(crates[0]->amounts, std::vector<int>{10});
}

TEST_F(ExplodableTest, ABlastHitsAnActorThroughItsOwnDamageHandler) {
  QuarnActor& orc =
      CreateActor("Orc", QuarnActor::ActorType::NPC, Definition("Orc"), [](engine::SceneObject& object, QuarnActor&) {
        object.transform().SetPosition({3, 0, 0});
        object.AddComponent<engine::BoxCollider>();
      });
  auto& barrel = CreateExplodable("Barrel", {}, 1, 5);
  runtime.Step();
  std::vector<engine::Ref<KORVEX::Actors::QuarnDamageHandler>> handlers;
  // For an actor the blast goes through the actor event, with the orc's own handler as the target,
  // a positive amount and no owner.
  ActorEvents::damageDealt.Add([&](DamageInfo& hit) {
    handlers.push_back(hit.targetHandler);
    EXPECT_EQ(hit.amount, 10);
    EXPECT_FALSE(hit.owner);
  });
  barrel.TakeDamage(5.0f);
  EXPECT_EQ(handlers, std::vector<engine::Ref<KORVEX::Actors::QuarnDamageHandler>>{orc.damageHandler});
  EXPECT_LT(orc.character->health, 100.0f) << "the handler applied it";
}

TEST_F(ExplodableTest, AChainReachesEachNextExplodableOnceAndNeverTheOneBehindIt) {
  // At 0, 5 and 10 with a blast radius of 6, each one reaches its neighbour, but the first cannot
  // reach the third directly.
  auto& first = CreateExplodable("First", {0, 0, 0}, 1, 6);
  auto& second = CreateExplodable("Second", {5, 0, 0}, 5, 6);
  auto& third = CreateExplodable("Third", {10, 0, 0}, 5, 6);
  runtime.Step();
  const std::vector<engine::Ref<Explodable>> chain{first, second, third};
  // The whole chain runs inside this call. The first drops to 0 and its blast takes the second
  // from 5 to -5, whose own blast does the same to the third. An exploded object's collider is
  // off, so the second's blast does not find the first again.
  first.TakeDamage(1.0f);
  EXPECT_EQ(first.durability, 0.0f) << "the chain never came back to it";
  EXPECT_EQ(second.durability, -5.0f) << "one blast of 10";
  EXPECT_EQ(third.durability, -5.0f);
  EXPECT_TRUE(second.hasExploded());
  EXPECT_TRUE(third.hasExploded());
  runtime.StepFrames(4);
  for (const auto& explodable : chain) EXPECT_FALSE(explodable) << "each goes after its blast";
}

}  // namespace
