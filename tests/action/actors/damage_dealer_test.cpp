/*
 * Checks what a damage dealer sends: whether a hit lands, its amount, type and target, and how
 * contacts, blasts, projectiles and particles bring it about. The fixture listens to damageDealt
 * and notes each raise in sent, which most tests then compare. A dealer keeps one record and
 * reuses it for its hits, so the values are copied at the moment of the raise. Where chance
 * matters, a test fixes the draw or gives a range with a single outcome. Tests that make several
 * hits clear sent between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "action/actors/actor_ability.h"
#include "action/actors/actor_random.h"
#include "action/actors/quarn_damage_dealer.h"
#include "action/actors/quarn_projectile.h"
#include "engine/core/member_table.h"
#include "engine/core/tags.h"
#include "engine/fx/particle_system.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/events/actor_events.h"
#include "game/gameplay/game_difficulty.h"
#include "tests/action/actors/actor_fixture.h"

namespace action_testing {
namespace {

using KORVEX::Actors::ActorAbility;
using KORVEX::Actors::ActorRandom;
using KORVEX::Actors::QuarnDamageDealer;
using KORVEX::Actors::QuarnDamageHandler;
using KORVEX::Actors::QuarnProjectile;
using SolvaneGames::DamageInfo;
using SolvaneGames::DamageType;
using Type = KORVEX::Actors::QuarnActor::ActorType;

// What a raise of damageDealt carried at that moment.
struct Sent {
  // Kept only to compare which record was sent. The other fields are copies, since later hits and
  // other listeners can change the record itself.
  const DamageInfo* record;
  int amount;
  engine::Ref<QuarnDamageHandler> target;
  bool critical;
};

// Answers the area message the way an explodable does.
class Barrel : public engine::Behaviour {
  ENGINE_COMPONENT(Barrel)

 public:
  // The message finds the method by this name, so it has to match the name the dealer broadcasts.
  static void RegisterMembers(engine::MemberTable& table) { table.RegisterMessage("TakeDamage", &Barrel::TakeDamage); }
  // Keeps the address, so a test can tell the dealer's own record from a copy with equal values.
  void TakeDamage(DamageInfo& damage) { received.push_back(&damage); }
  std::vector<const DamageInfo*> received;
};

class DamageDealerTest : public ActorTest {
 protected:
  // Subscribed before the tests create their actors, so that the amount is noted as the dealer
  // sent it, before a target's handler changes the record.
  DamageDealerTest() {
    ActorEvents::damageDealt.Add([this](DamageInfo& damage) {
      sent.push_back({&damage, damage.amount, damage.targetHandler, damage.isCritical});
    });
  }

  // The configure step runs while the object is inactive, so settings, colliders and bodies added
  // there are in place when the dealer becomes active. A setting made later, on the returned
  // dealer, comes after its activation.
  QuarnDamageDealer& CreateDealer(const std::function<void(QuarnDamageDealer&)>& configure = {}) {
    engine::SceneObject& object = engine::CreateObject("Blade");
    object.SetActive(false);
    auto& dealer = object.AddComponent<QuarnDamageDealer>();
    if (configure) configure(dealer);
    object.SetActive(true);
    return dealer;
  }

  // A started actor with a box collider at a position.
  QuarnActor& CreateTarget(const std::string& name, engine::Vector3 at, Type type = Type::NPC, float health = 100) {
    QuarnActor& actor =
        CreateActor(name, type, Definition(name, health), [at](engine::SceneObject& object, QuarnActor&) {
          object.transform().SetPosition(at);
          object.AddComponent<engine::BoxCollider>();
        });
    // Tests use the actor's handler and character straight after this call, so a frame is run for
    // it here.
    runtime.Step();
    return actor;
  }

  // Answers each value draw with the same number, which lets a test sit exactly on a threshold. It
  // stays in force until another draw is set.
  static void Draws(float value) {
    ActorRandom::SetValueDraw([value] { return value; });
  }

  std::vector<Sent> sent;
};

struct HitChanceCase {
  float hitChance;
  float draw;
  bool lands;
};

TEST_F(DamageDealerTest, AHitLandsUnlessTheDrawIsAboveTheHitChance) {
  // A draw equal to the chance still lands, so a chance of 0 hits on a draw of exactly 0 and
  // misses at 0.0001.
  const HitChanceCase cases[] = {{1, 1, true}, {1, 0, true}, {0, 0, true}, {0, 0.0001f, false}, {0.5f, 0.6f, false}};
  auto& target = CreateTarget("Target", {});
  auto& dealer = CreateDealer();
  for (const auto& [hitChance, draw, lands] : cases) {
    SCOPED_TRACE(testing::Message() << "chance " << hitChance << " draw " << draw);
    sent.clear();
    dealer.hitChance = hitChance;
    // A negative marker that no roll is expected to produce, so a miss that wrote to the record
    // would show.
    dealer.damageInfo->amount = -7;
    Draws(draw);
    dealer.DealDamageToHandler(target.damageHandler);
    EXPECT_EQ(sent.size(), lands ? 1u : 0u);
    if (!lands) {
      EXPECT_EQ(dealer.damageInfo->amount, -7) << "a miss leaves the record as it was";
    }
  }
  dealer.DealDamageToHandler(nullptr);
  EXPECT_EQ(sent.size(), 0u);
}

TEST_F(DamageDealerTest, ADeathDealerSendsTheTargetsWholeHealth) {
  auto& target = CreateTarget("Target", {});
  // The amount is a whole number cut down from the health, not rounded: 37.9 becomes 37.
  target.character->health = 37.9f;
  auto& dealer = CreateDealer([](QuarnDamageDealer& d) { d.damageType = DamageType::Death; });
  dealer.DealDamageToHandler(target.damageHandler);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].amount, 37);
  EXPECT_EQ(sent[0].target, target.damageHandler);
  EXPECT_EQ(dealer.damageInfo->type, DamageType::Death);
}

TEST_F(DamageDealerTest, OnlyRollsOfOwnersOtherThanThePlayerFollowTheDifficulty) {
  engine::CreateObject("Difficulty")
      .AddComponent<GameDifficulty>()
      .SetGameDifficulty(GameDifficulty::DifficultyLevels::WTF);
  auto& player = CreateTarget("Hero", {}, Type::PlayerCharacter);
  auto& npc = CreateTarget("Brute", {5, 0, 0});
  auto& dealer = CreateDealer();
  // The default range gives 3 or 4. For the NPC the same rolls are multiplied by four, and as only
  // 12 and 16 are allowed, with nothing between, it is the finished roll that is scaled and not
  // the ends of the range.
  for (const auto& [owner, allowed] : {std::pair{&player, std::vector<int>{3, 4}}, {&npc, std::vector<int>{12, 16}}}) {
    std::vector<int> seen;
    dealer.damageInfo->owner = *owner;
    // Enough rolls for both outcomes to turn up: the counts below fail only if one of the two
    // values never comes in forty tries.
    for (int i = 0; i < 40; ++i) {
      sent.clear();
      // Each owner strikes the other actor, so no hit is aimed at its own handler.
      dealer.DealDamageToHandler(owner == &player ? npc.damageHandler : player.damageHandler);
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_TRUE(sent[0].amount == allowed[0] || sent[0].amount == allowed[1]) << sent[0].amount;
      seen.push_back(sent[0].amount);
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), allowed[0]), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), allowed[1]), 0);
  }
}

TEST_F(DamageDealerTest, ACriticalHitMultipliesAndTruncates) {
  auto& owner = CreateTarget("Hero", {}, Type::PlayerCharacter);
  // With a chance of 1 the draw of 0.5 below makes the hit critical. The range of 7 to 7 leaves
  // one possible roll, and 7 x 1.5 = 10.5 is cut to 10.
  owner.character->criticalChance = 1;
  owner.character->criticalMultiplier = 1.5f;
  auto& target = CreateTarget("Brute", {5, 0, 0});
  auto& dealer = CreateDealer([](QuarnDamageDealer& d) { d.damageRange = {7, 7}; });
  dealer.damageInfo->owner = owner;
  Draws(0.5f);
  dealer.DealDamageToHandler(target.damageHandler);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].amount, 10);
  EXPECT_TRUE(sent[0].critical);
}

TEST_F(DamageDealerTest, AnAbilityIsEvadedBelowTheTargetsDefenseAndMitigatedByItsResistance) {
  auto& source = CreateTarget("Hero", {}, Type::PlayerCharacter);
  auto& target = CreateTarget("Brute", {5, 0, 0});
  // The ability is a plain object and the function is static, so this test needs no dealer and
  // looks at the returned record instead of at sent.
  ActorAbility ability;
  ability.damageType = DamageType::Slash;
  ability.damageMin = 10;
  ability.damageMax = 11;

  // A draw of 0.5 lies below the defense of 1, so the hit is evaded. The record still names its
  // owner and type, but has amount 0 and no target handler.
  target.character->defense = 1;
  Draws(0.5f);
  auto evaded = QuarnDamageDealer::CreateDamageInfoFromAbility(ability, source, target);
  EXPECT_EQ(evaded->amount, 0);
  EXPECT_FALSE(evaded->targetHandler);
  EXPECT_EQ(evaded->owner, engine::Ref<QuarnActor>(source));
  EXPECT_EQ(evaded->type, DamageType::Slash);

  Draws(1.0f);
  // A resistance of 1 halves the damage. The lowest roll of 10 gives 5, and 11 would give 5.5, cut
  // to 5 as well, so the check does not depend on the roll.
  target.character->resistance = 1;
  auto landed = QuarnDamageDealer::CreateDamageInfoFromAbility(ability, source, target);
  EXPECT_EQ(landed->amount, 5) << "a draw of exactly 1 is not evaded";
  EXPECT_EQ(landed->targetHandler, target.damageHandler);
  EXPECT_FALSE(landed->isCritical);
}

TEST_F(DamageDealerTest, AreaDamageSparesItsOwnersHandlerAndReachesExplodablesByMessage) {
  auto& owner = CreateTarget("Hero", {}, Type::PlayerCharacter);
  auto& enemy = CreateTarget("Brute", {2, 0, 0});
  // Lies 40 units away, well outside the blast radius of 5.
  auto& earlier = CreateTarget("Earlier", {40, 0, 0});
  engine::SceneObject& barrelObject = engine::CreateObject("Barrel");
  barrelObject.transform().SetPosition({0, 0, 2});
  barrelObject.AddComponent<engine::BoxCollider>();
  // The lid has no collider of its own, so it can only be reached through the message sent down
  // from the barrel.
  engine::SceneObject& lid = engine::CreateObject("Lid", barrelObject.transform());
  auto& barrel = barrelObject.AddComponent<Barrel>();
  auto& lidBarrel = lid.AddComponent<Barrel>();
  auto& farBarrel = engine::CreateObject("Far").AddComponent<Barrel>();
  auto& dealer = CreateDealer([](QuarnDamageDealer& d) {
    d.damageRadius = 5;
    // All layers, so the mask leaves nothing out and only the radius and the owner decide who is
    // struck.
    d.layerMask = ~0;
  });
  dealer.damageInfo->owner = owner;
  // The record still names a target from before. The blast has to put the enemy in its place and
  // must not strike the old one again.
  dealer.damageInfo->targetHandler = earlier.damageHandler;
  // The barrel was placed after the last frame, so physics has to take in its position before the
  // blast looks for colliders.
  engine::Physics::SyncTransforms();

  dealer.DealAOEDamage();

  std::vector<engine::Ref<QuarnDamageHandler>> struck;
  // The whole list is compared, so a hit on the owner, who stands inside the radius, or a second
  // hit on the enemy would fail the test.
  for (const auto& hit : sent) struck.push_back(hit.target);
  EXPECT_EQ(struck, std::vector<engine::Ref<QuarnDamageHandler>>{enemy.damageHandler});
  EXPECT_EQ(barrel.received, std::vector<const DamageInfo*>{&*dealer.damageInfo});
  EXPECT_EQ(lidBarrel.received, std::vector<const DamageInfo*>{&*dealer.damageInfo}) << "and its descendants";
  EXPECT_TRUE(farBarrel.received.empty());
}

TEST_F(DamageDealerTest, EveryListenerOfAHitSeesTheDealersOwnRecord) {
  auto& target = CreateTarget("Brute", {});
  auto& dealer = CreateDealer();
  const DamageInfo* seenBySecond = nullptr;
  // A second listener gets the same address as the fixture's. What one listener writes into the
  // record is therefore seen by those after it and by the dealer.
  ActorEvents::damageDealt.Add([&](DamageInfo& damage) { seenBySecond = &damage; });
  dealer.DealDamageToHandler(target.damageHandler);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].record, &*dealer.damageInfo);
  EXPECT_EQ(seenBySecond, &*dealer.damageInfo);
}

TEST_F(DamageDealerTest, EveryDealerAndProjectileStartsWithADefaultRecordOfItsOwn) {
  auto& dealer = CreateDealer();
  EXPECT_EQ(dealer.damageInfo->amount, 1);
  EXPECT_EQ(dealer.damageInfo->type, DamageType::Crush);
  // A changed value shows that the copy takes over the contents of the record, while the addresses
  // below show that it holds them in a record of its own. With a shared one, a hit by either
  // dealer would overwrite the other's.
  dealer.damageInfo->amount = 9;
  auto& copy = engine::Instantiate(engine::Ref<QuarnDamageDealer>(dealer));
  EXPECT_EQ(copy.damageInfo->amount, 9);
  EXPECT_NE(&*copy.damageInfo, &*dealer.damageInfo);
  auto& projectile = engine::CreateObject("Bolt").AddComponent<QuarnProjectile>();
  EXPECT_EQ(projectile.damageInfo->amount, 1);
  EXPECT_EQ(projectile.damageInfo->type, DamageType::Crush);
}

// A dealer's trigger touching a solid body through the physics step.
class DealerContactTest : public DamageDealerTest {
 protected:
  // The dealer starts 10 units from the target, so nothing touches until a test moves it. Its
  // collider and body are added in the configure step, before it becomes active, and the body is
  // kinematic so that it stays where the transform is put.
  DealerContactTest() {
    target = &CreateTarget("Brute", {0, 0, 0});
    dealer = &CreateDealer([](QuarnDamageDealer& d) {
      d.sceneObject().AddComponent<engine::SphereCollider>();
      auto& body = d.sceneObject().AddComponent<engine::Rigidbody>();
      body.SetIsKinematic(true);
      d.transform().SetPosition({10, 0, 0});
    });
  }
  // Contacts come from the physics step, so frames have to run after the move before sent can be
  // read.
  void MoveDealerTo(engine::Vector3 at) {
    dealer->transform().SetPosition(at);
    runtime.StepFrames(3);
  }

  QuarnActor* target = nullptr;
  QuarnDamageDealer* dealer = nullptr;
};

TEST_F(DealerContactTest, ADealerHitsOncePerLife) {
  EXPECT_TRUE(dealer->triggerCollider->isTrigger()) << "a solid collider became a trigger";
  MoveDealerTo({0, 0, 0});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].target, target->damageHandler);
  EXPECT_FALSE(dealer->triggerCollider->enabled());
  // Leaving and coming back would be a new contact, but the collider was switched off by the first
  // hit and so cannot report it.
  MoveDealerTo({10, 0, 0});
  MoveDealerTo({0, 0, 0});
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DamageDealerTest, AStickyProjectileRestsBehindTheContactOnTheLocalPlayer) {
  auto& hero = CreateTarget("Hero", {0, 0, 5}, Type::PlayerCharacter);
  // The tag is added to the known tags before it is given to the hero.
  engine::Tags::Add("LocalPlayer");
  hero.sceneObject().SetTag("LocalPlayer");
  engine::SceneObject& bolt = engine::CreateObject("Bolt");
  bolt.SetActive(false);
  bolt.transform().SetPosition({0, 0, 3});
  bolt.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
  // Without gravity the bolt is still at its starting height after the frame below, so the contact
  // lies straight ahead.
  bolt.AddComponent<engine::Rigidbody>().SetUseGravity(false);
  auto& projectile = bolt.AddComponent<QuarnProjectile>();
  projectile.persistAfterCollision = true;
  projectile.isSticky = true;
  bolt.SetActive(true);
  runtime.Step();

  // Called by hand, so the result comes from exactly one contact at a known position. Afterwards
  // the bolt is a child of the hero and moves with it; its body is kinematic and its collider off,
  // so it neither falls nor strikes again.
  projectile.OnTriggerEnter(*hero.GetComponent<engine::Collider>());

  EXPECT_TRUE(projectile.rigidbody->isKinematic());
  EXPECT_FALSE(projectile.rigidbody->useGravity());
  EXPECT_FALSE(bolt.GetComponent<engine::Collider>()->enabled());
  EXPECT_EQ(bolt.transform().parent(), engine::Ref<engine::Transform>(hero.transform()));
  const engine::Vector3 at = bolt.transform().position();
  // The box is one unit deep around z = 5, which puts its near face at 4.5 and the bolt at 3.7.
  EXPECT_NEAR(at.z, 4.5f - 0.8f, 1e-4f) << "the near face of the box, then 0.8 back along the flight";
  EXPECT_NEAR(at.x, 0.0f, 1e-4f);
}

TEST_F(DamageDealerTest, AParticleStreamDealsThroughItsContacts) {
  auto& target = CreateTarget("Brute", {0, 0, 5});
  auto& hero = CreateTarget("Hero", {0, 0, -20}, Type::PlayerCharacter);
  engine::SceneObject& emitter = engine::CreateObject("Flamethrower", hero.transform());
  // The offset of 20 cancels the hero's -20, so the emitter stands at the origin, 5 units from the
  // target, and is still a child of its owner.
  emitter.transform().SetLocalPosition({0, 0, 20});
  emitter.SetActive(false);
  auto& stream = emitter.AddComponent<engine::ParticleSystem>();
  // Fast enough to cover the 5 units to the target in a quarter of a second.
  stream.main().startSpeed = 20.0f;
  stream.emission().rateOverTime = 64.0f;
  stream.shape().enabled = false;
  stream.collision().enabled = true;
  auto& dealer = emitter.AddComponent<QuarnDamageDealer>();
  dealer.damageType = DamageType::Fire;
  emitter.SetActive(true);
  engine::Physics::SyncTransforms();

  runtime.StepFrames(64);

  // Unlike a trigger contact, which ends the dealer's work after one hit, the stream keeps dealing
  // as more particles arrive.
  ASSERT_GT(sent.size(), 10u);
  for (const auto& hit : sent) EXPECT_EQ(hit.target, target.damageHandler);
  EXPECT_EQ(dealer.damageInfo->owner, engine::Ref<QuarnActor>(hero)) << "the owner is found above the emitter";
  EXPECT_EQ(dealer.damageInfo->type, DamageType::Fire);
}

}  // namespace
}  // namespace action_testing
