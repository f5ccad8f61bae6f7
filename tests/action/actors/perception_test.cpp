/*
 * Tests whom an actor notices, whom it picks as a target and how it passes that target on. Most
 * perception tests place actors at chosen angles and distances, step once so they start, and then
 * call Scan. What the scan finds is sorted by faction regard into enemies and friends, and the
 * readiness state follows from it. The alert tests instead give targets by hand and watch how hits
 * and ally alerts change them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "action/actors/quarn_factions.h"
#include "action/damage_info.h"
#include "engine/math/scalar_math.h"
#include "foundation/events/actor_events.h"
#include "tests/action/actors/arena_fixture.h"

namespace action_testing {
namespace {

using Readiness = KORVEX::Actors::QuarnActor::ReadinessStates;

class PerceptionTest : public ArenaTest {
 protected:
  // An observer of the red faction facing +z, with one more faction it regards as listed.
  QuarnActor& Observer(engine::Vector3 at, std::vector<ActorFaction> regard = {}) {
    // An empty regard leaves the faction list as CreateNpc made it; a given one replaces the whole
    // list.
    QuarnActor& observer = CreateNpc("Observer", red, at);
    if (!regard.empty()) observer.factions->otherFactions = std::move(regard);
    return observer;
  }
  // A blue actor at `degrees` from the observer's forward, `distance` away on the floor.
  QuarnActor& BlueAt(const QuarnActor& observer, float degrees, float distance,
                     std::shared_ptr<FactionDefinition> faction = nullptr) {
    // The angle runs from +z towards +x, so 0 is straight ahead and 90 is to the right. It is
    // taken in world space and matches the observer's forward only while the observer is not
    // turned.
    const float radians = degrees * engine::kDegreesToRadians;
    const engine::Vector3 at =
        observer.transform().position() + engine::Vector3(std::sin(radians), 0.0f, std::cos(radians)) * distance;
    return CreateNpc("Other", faction ? faction : blue, at);
  }
  static void Scan(QuarnActor& observer) {
    // The scan asks the physics world, which must first be told where the transforms are now.
    engine::Physics::SyncTransforms();
    observer.combatant->ScanForVisibleActors();
  }
};

TEST_F(PerceptionTest, TheMostHostileVisibleEnemyIsTakenWhicheverWayTheQueryListsThem) {
  auto wolves = std::make_shared<FactionDefinition>();
  wolves->name = "Wolves";
  // The lower value is the more hostile one, so wolves at -50 must win over blue at -20, although
  // the wolf stands farther away and off to the side.
  const std::vector<ActorFaction> regard{{blue, -20}, {wolves, -50}};
  // The same scene twice, far apart, its two enemies made in either order.
  QuarnActor& first = Observer({-50, 0, 0}, regard);
  QuarnActor& mildFirst = BlueAt(first, 0, 5);
  QuarnActor& fierceSecond = BlueAt(first, 10, 6, wolves);
  QuarnActor& second = Observer({50, 0, 0}, regard);
  QuarnActor& fierceFirst = BlueAt(second, 10, 6, wolves);
  QuarnActor& mildSecond = BlueAt(second, 0, 5);
  runtime.Step();
  Scan(first);
  Scan(second);
  EXPECT_EQ(first.combatant->targetInfo.actor, engine::Ref<QuarnActor>(fierceSecond));
  EXPECT_EQ(second.combatant->targetInfo.actor, engine::Ref<QuarnActor>(fierceFirst));
  // The list is ordered from most to least hostile, so both scenes give the same order although
  // their enemies were created in opposite orders.
  EXPECT_EQ(first.combatant->visibleEnemyActors, (std::vector<engine::Ref<QuarnActor>>{fierceSecond, mildFirst}));
  EXPECT_EQ(second.combatant->visibleEnemyActors, (std::vector<engine::Ref<QuarnActor>>{fierceFirst, mildSecond}));
  EXPECT_EQ(first.readinessState, Readiness::Aggro);
}

TEST_F(PerceptionTest, AnUnlistedOrNeutralFactionIsNeverTargeted) {
  auto traders = std::make_shared<FactionDefinition>();
  traders->name = "Traders";
  auto strangers = std::make_shared<FactionDefinition>();
  strangers->name = "Strangers";
  // Traders are listed with a neutral 0 and strangers are not listed at all. Both stand well
  // inside the view, so only their regard keeps them from being targeted.
  QuarnActor& observer = Observer({0, 0, 0}, {{traders, 0}});
  QuarnActor& trader = BlueAt(observer, 0, 4, traders);
  QuarnActor& stranger = BlueAt(observer, 20, 4, strangers);
  runtime.Step();
  Scan(observer);
  EXPECT_FALSE(observer.combatant->HasTarget());
  EXPECT_TRUE(observer.combatant->visibleEnemyActors.empty());
  EXPECT_EQ(observer.combatant->visibleFriendlyActors.size(), 2u) << "both are seen, as friends";
  // Seeing others without an enemy among them raises the observer to Alert, not to Aggro.
  EXPECT_EQ(observer.readinessState, Readiness::Alert);
  (void)trader;
  (void)stranger;
}

struct SightCase {
  float degrees;
  bool seen;
};

TEST_F(PerceptionTest, AnEnemyIsSeenOnlyWellInsideTheViewAngle) {
  // The angles close in on the limit from both sides: at 80 degrees the enemy is still seen, at 89
  // no longer. The distance stays at 8, so only the angle decides.
  const SightCase cases[] = {{0, true}, {80, true}, {89, false}, {120, false}, {180, false}};
  for (const auto& [degrees, seen] : cases) {
    QuarnActor& observer = Observer({0, 0, 0});
    QuarnActor& enemy = BlueAt(observer, degrees, 8);
    runtime.Step();
    Scan(observer);
    EXPECT_EQ(observer.combatant->targetInfo.actor == engine::Ref<QuarnActor>(enemy), seen) << degrees;
    // Both actors are removed, and the step lets that take effect, so the next case does not find
    // leftovers from this one.
    engine::Destroy(observer.sceneObject());
    engine::Destroy(enemy.sceneObject());
    runtime.Step();
  }
}

TEST_F(PerceptionTest, AWallBetweenHidesTheEnemyAndADeadOneIsNotSeen) {
  BuildArena();
  QuarnActor& observer = Observer({-5, 0, -4});
  QuarnActor& hidden = BlueAt(observer, 0, 8);
  // At 30 degrees and 3 units this one is well inside the view angle, so it is its Dead state that
  // keeps it out of the result.
  QuarnActor& dead = BlueAt(observer, 30, 3);
  dead.readinessState = Readiness::Dead;
  runtime.Step();
  std::vector<engine::Ref<QuarnActor>> visible;
  engine::Physics::SyncTransforms();
  EXPECT_TRUE(observer.sensors->ScanForVisibleActors(visible).empty());
  // Asks about the wall on its own, so the hidden actor's absence from the scan is tied to the
  // blocked line.
  EXPECT_FALSE(observer.sensors->HasLineOfSight(&hidden.transform(), ActorMask(), false));
}

TEST_F(PerceptionTest, ActorsDecideOnlyNearThePlayerAndAnAutoTargeterTakesTheLocalPlayer) {
  engine::SceneObject& player = engine::CreateObject("Watcher");
  // A plain object with this tag is enough for the distance test: the actor at 0 decides and the
  // one at 150 does not.
  player.SetTag("Player");
  QuarnActor& near = Observer({0, 0, 0});
  QuarnActor& far = Observer({0, 0, 150});
  // The tag is registered before an object is given it.
  engine::Tags::Add("LocalPlayer");
  // Stands 20 units behind the near actor, which faces +z, so it could not have become the target
  // by being seen.
  QuarnActor& hero = CreateNpc("Hero", blue, {0, 0, -20});
  hero.sceneObject().SetTag("LocalPlayer");
  near.combatant->autoTargetTag = "Player";
  runtime.AdvanceSeconds(1.0);
  EXPECT_GT(near.decisionCount, 2);
  EXPECT_EQ(far.decisionCount, 0) << "beyond the active distance";
  // The target is the hero tagged LocalPlayer, although autoTargetTag says Player and another
  // object carries that tag.
  EXPECT_EQ(near.combatant->targetInfo.actor, engine::Ref<QuarnActor>(hero)) << "without seeing it";
  EXPECT_EQ(near.activeTargetInfo.actor, engine::Ref<QuarnActor>(hero));
  EXPECT_EQ(near.sensors->queryCount, 0) << "an auto-targeter never scans";
}

TEST_F(PerceptionTest, DirectionsFromAnglesTurnWithTheTransformUnlessGlobal) {
  engine::SceneObject& object = engine::CreateObject("Turned");
  object.transform().SetRotation(engine::FromEuler(0.0f, 90.0f, 0.0f));
  // The object is turned 90 degrees about y, so its own angle 0 points along +x, while the global
  // angle 0 stays on +z.
  const engine::Vector3 local = QuarnSensors::DirectionFromAngle(object.transform(), 0.0f, false);
  const engine::Vector3 global = QuarnSensors::DirectionFromAngle(object.transform(), 0.0f, true);
  EXPECT_NEAR(local.x, 1.0f, 1e-5f);
  EXPECT_NEAR(local.z, 0.0f, 1e-5f);
  EXPECT_NEAR(global.z, 1.0f, 1e-5f);
}

TEST_F(PerceptionTest, FactionListsAreSearchedByNameFirstMatchWinning) {
  // A second definition with the same name as red. A search by name stops at the first one, at
  // index 1 with value 7, while a search by definition tells them apart and finds this one at
  // index 2.
  auto other = std::make_shared<FactionDefinition>();
  other->name = "Red";
  const std::vector<ActorFaction> list{{blue, -5}, {red, 7}, {other, 9}};
  EXPECT_TRUE(QuarnFactions::Contains(list, "Red"));
  EXPECT_FALSE(QuarnFactions::Contains(list, "Green"));
  EXPECT_EQ(QuarnFactions::GetValueFromList(list, "Red"), 7);
  EXPECT_EQ(QuarnFactions::GetValueFromList(list, "Green"), -1);
  EXPECT_EQ(QuarnFactions::GetValueFromList(list, ActorFaction{other, 9}), 9);
  // A lookup by entry needs the value to match as well as the definition, so 1 instead of 9 counts
  // as not found and gives -1.
  EXPECT_EQ(QuarnFactions::GetValueFromList(list, ActorFaction{other, 1}), -1);
  EXPECT_EQ(QuarnFactions::IndexOf(list, "Red"), 1);
  EXPECT_EQ(QuarnFactions::IndexOf(list, *other), 2);
  EXPECT_EQ(QuarnFactions::GetFactionFromList(list, "Green"), nullptr);
}

class AlertTest : public PerceptionTest {
 protected:
  // The leader's social range is 10, so Near at distance 4 is inside it and Far at 14 is outside.
  // Both belong to the leader's faction.
  void SetUp() override {
    leader = &CreateNpc("Leader", red, {0, 0, 0}, 0.0f, {},
                        [](engine::SceneObject&, QuarnActor& hub) { hub.socialRange = 10; });
    near = &CreateNpc("Near", red, {4, 0, 0});
    far = &CreateNpc("Far", red, {14, 0, 0});
    stranger = &CreateNpc("Stranger", blue, {0, 0, 6});
    attacker = &CreateNpc("Attacker", blue, {-3, 0, 0});
    prey = &CreateNpc("Prey", blue, {0, 0, -6});
    runtime.Step();
    engine::Physics::SyncTransforms();
    // Written straight into the field because SetTarget also sets off an alert to allies. Having
    // prey as the target beforehand lets the tests tell a kept target from a replaced one.
    near->combatant->targetInfo = {*prey, &prey->transform()};
    far->combatant->targetInfo = {*prey, &prey->transform()};
  }
  static engine::Ref<QuarnActor> TargetOf(const QuarnActor* actor) { return actor->combatant->targetInfo.actor; }

  QuarnActor* leader = nullptr;
  QuarnActor* near = nullptr;
  QuarnActor* far = nullptr;
  QuarnActor* stranger = nullptr;
  QuarnActor* attacker = nullptr;
  QuarnActor* prey = nullptr;
};

TEST_F(AlertTest, AHitActorKeepsItsTargetWhileAnAllyAlertReplacesTargetsWithinSocialRange) {
  // SetTarget does not replace a target that is already there; this is the contrast to the ally
  // alert further down, which does.
  near->combatant->SetTarget({*stranger, nullptr});
  EXPECT_EQ(TargetOf(near), engine::Ref<QuarnActor>(*prey)) << "a target taken is kept";
  SolvaneGames::DamageInfo hit(5, *attacker, near->damageHandler, SolvaneGames::DamageType::Slash, false);
  ActorEvents::damageDealt.Raise(hit);
  EXPECT_EQ(TargetOf(near), engine::Ref<QuarnActor>(*prey)) << "the hit actor keeps its target";

  leader->combatant->SetTarget({*stranger, nullptr});
  // The alert goes out on the next frame, so allies are unchanged until the step.
  EXPECT_EQ(TargetOf(near), engine::Ref<QuarnActor>(*prey)) << "the alert waits one frame";
  runtime.Step();
  EXPECT_EQ(TargetOf(leader), engine::Ref<QuarnActor>(*stranger));
  EXPECT_EQ(TargetOf(near), engine::Ref<QuarnActor>(*stranger)) << "an ally within social range is told";
  EXPECT_EQ(near->readinessState, Readiness::Aggro);
  EXPECT_EQ(TargetOf(far), engine::Ref<QuarnActor>(*prey)) << "beyond social range";
  EXPECT_FALSE(attacker->combatant->HasTarget()) << "another faction is not told";
}

TEST_F(AlertTest, AHitActorWithoutTargetTurnsOnItsAttackerAndNoAlertGoesOutAtSocialRangeZero) {
  // Near is left without a target, so an alert from the leader would show up as one.
  near->combatant->targetInfo.Reset();
  leader->socialRange = 0;
  SolvaneGames::DamageInfo hit(5, *attacker, leader->damageHandler, SolvaneGames::DamageType::Slash, false);
  ActorEvents::damageDealt.Raise(hit);
  EXPECT_EQ(TargetOf(leader), engine::Ref<QuarnActor>(*attacker));
  runtime.Step();
  EXPECT_FALSE(near->combatant->HasTarget());
  // With no owner there is nobody to turn on, so the actor stays without a target.
  SolvaneGames::DamageInfo anonymous(5, nullptr, near->damageHandler, SolvaneGames::DamageType::Slash, false);
  ActorEvents::damageDealt.Raise(anonymous);
  EXPECT_FALSE(near->combatant->HasTarget()) << "a hit without owner gives no target";
}

}  // namespace
}  // namespace action_testing
