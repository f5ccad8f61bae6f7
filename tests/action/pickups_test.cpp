/*
 * Follows collectibles from the touch to their end: accepted or refused, announced, then put back
 * in a pool or destroyed. Tests call OnTriggerEnter themselves with a collider chosen for its tag,
 * and listeners append to `raised`, so the order of announcements can be compared. Pooled loot
 * needs a fixed order: MakePool builds the template and its pool, Spawn takes a copy and adds
 * listeners, and only then is it touched. The two power-up types are placed in the scene directly
 * and must be gone once their sound is over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "action/buff_data.h"
#include "action/buff_display.h"
#include "action/character_powerup.h"
#include "action/pickup_item.h"
#include "action/player_buff_meter.h"
#include "action/power_up.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/member_table.h"
#include "engine/core/tags.h"
#include "engine/fx/renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/events/game_events.h"
#include "foundation/messages/message_events.h"
#include "foundation/pooling/despawn_timer.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "tests/action/actors/actor_fixture.h"

namespace {

using KORVEX::ObjectPooling::GameObjectPool;
using KORVEX::ObjectPooling::PoolManager;
using SolvaneGames::Events::GameEvents;

std::shared_ptr<BuffData> Buff(BuffTypes type, int valuePerTick) {
  auto buff = std::make_shared<BuffData>();
  buff->name = "Buff";
  buff->buffType = type;
  buff->valuePerTick = valuePerTick;
  // The {0} is filled with the pick-up's powerupName: "Medkit" gives "Got Medkit".
  buff->pickupMessage = "Got {0}";
  buff->pickupFailMessage = "No {0}";
  return buff;
}

// The shape every collectible expects: a body on the pick-up's object, and below it the
// component with its sound, trigger and renderer.
template <class Pickup>
Pickup& AddCollectible(engine::SceneObject& root) {
  root.AddComponent<engine::Rigidbody>();
  // The body sits on the root and the trigger on this child, so whatever concerns the whole
  // object, such as pooling or the body, goes through the parent.
  engine::SceneObject& child = engine::CreateObject("Pickup", root.transform());
  child.AddComponent<engine::AudioSource>();
  child.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
  child.AddComponent<engine::MeshRenderer>();
  auto& pickup = child.AddComponent<Pickup>();
  // The tests count on this sound lasting 0.5 s: the pick-up is still there after 0.3 s and gone
  // after 0.7 s.
  pickup.pickupSound = std::make_shared<engine::AudioClip>("chime", 0.5f);
  return pickup;
}

class PickupTest : public action_testing::ActorTest {
 protected:
  PickupTest() { Prepare(); }

  // The touchers, the listeners and the pool manager, again after each restart of the runtime.
  void Prepare() {
    // Frames of 0.1 s make AdvanceSeconds(0.3) three frames, fine enough to look in before the
    // sound ends.
    runtime.SetFrameStep(0.1);
    // Tests that restart the runtime keep the same fixture object, so entries from the previous
    // round have to go.
    raised.clear();
    // The tag has to be known before a toucher can be given it.
    engine::Tags::Add("Enemy");
    player = &Toucher("Hero", "Player");
    enemy = &Toucher("Orc", "Enemy");
    scenery = &Toucher("Rock", "Untagged");
    KORVEX::Messages::MessageEvents::newSystemMessage.Add(
        [this](const std::string& text, engine::Color, float) { raised.push_back("message " + text); });
    GameEvents::Gameplay::applyBuff.Add(
        [this](const std::shared_ptr<BuffData>& buff) { raised.push_back("applyBuff " + buff->name); });
    engine::CreateObject("PoolManager").AddComponent<PoolManager>();
  }

  static engine::Collider& Toucher(const std::string& name, const std::string& tag) {
    engine::SceneObject& object = engine::CreateObject(name);
    object.SetTag(tag);
    // The touchers stand far from the place where pick-ups are made, so no physics contact
    // interferes and each touch comes from a direct call.
    object.transform().SetPosition({50.0f, 0.0f, 0.0f});
    return object.AddComponent<engine::BoxCollider>();
  }

  // A pool of loot granting the buff; `withTimer` adds the pool's despawn timer to the loot.
  void MakePool(const std::shared_ptr<BuffData>& buff, bool withTimer = false) {
    lootTemplate = engine::CreateTemplate("Loot", [&](engine::SceneObject& root) {
      if (withTimer) root.AddComponent<KORVEX::ObjectPooling::DespawnTimer>(60.0f);
      auto& pickup = AddCollectible<PickupItem>(root);
      pickup.powerupName = "Medkit";
      pickup.buffData = buff;
    });
    engine::SceneObject& poolObject = engine::CreateObject("LootPool");
    // The pool receives its template while inactive, so it wakes with one already set. The frame
    // after activation lets it start before Spawn asks for loot.
    poolObject.SetActive(false);
    pool = &poolObject.AddComponent<GameObjectPool>();
    pool->_gameObjectTemplate = lootTemplate;
    poolObject.SetActive(true);
    runtime.Step();
  }

  PickupItem& Spawn() {
    // The manager finds the pool by the template, so this has to be the same template that
    // MakePool gave to the pool.
    engine::Ref<engine::SceneObject> loot = PoolManager::GetGameObjectFromPool(lootTemplate);
    auto& pickup = *loot->GetComponentInChildren<PickupItem>();
    // Listeners are added on every call, even when the pool hands back an object used before. Take
    // counts of `raised` before spawning the same object again.
    pickup.onPickUp.AddListener([this] { raised.push_back("onPickUp"); });
    pickup.onDespawn.AddListener([this] { raised.push_back("onDespawn"); });
    runtime.Step();
    return pickup;
  }

  // The pick-up is a child, so it asks about the hierarchy: putting the root to sleep makes this
  // true although the child's own flag is unchanged.
  static bool Pooled(const PickupItem& pickup) { return !pickup.sceneObject().activeInHierarchy(); }

  void ShowShield() {
    engine::SceneObject& display = engine::CreateObject("BuffDisplay");
    display.AddComponent<BuffDisplay>();
    engine::SceneObject& meter = engine::CreateObject("ShieldMeter", display.transform());
    // A meter with a SHIELD buff below the display is what makes a shield count as showing; the
    // harmful health case depends on it.
    meter.AddComponent<PlayerBuffMeter>().SetBuffData(Buff(BuffTypes::SHIELD, 0));
  }

  engine::Collider* player = nullptr;
  engine::Collider* enemy = nullptr;
  engine::Collider* scenery = nullptr;
  engine::Ref<engine::SceneObject> lootTemplate;
  GameObjectPool* pool = nullptr;
  std::vector<std::string> raised;
};

TEST_F(PickupTest, AnEmptyTagListAcceptsThePlayerOnly) {
  MakePool(Buff(BuffTypes::HEALTH, 5));
  PickupItem& pickup = Spawn();
  // The template sets no tags, so this entry was filled in by the pick-up itself during start-up.
  EXPECT_EQ(pickup.authorizedTags, (std::vector<std::string>{"Player"}));
  pickup.OnTriggerEnter(*enemy);
  pickup.OnTriggerEnter(*scenery);
  EXPECT_TRUE(raised.empty());
  // A refused touch must leave no mark, or the player's touch that follows would be ignored as a
  // second one.
  EXPECT_FALSE(pickup.isPickedUp());
  pickup.OnTriggerEnter(*player);
  EXPECT_TRUE(pickup.isPickedUp());
}

TEST_F(PickupTest, AHarmlessPickupAnnouncesInOrderAndIsPooledOnceItsSoundIsOver) {
  MakePool(Buff(BuffTypes::POWER, 5));
  PickupItem& pickup = Spawn();
  pickup.OnTriggerEnter(*player);
  EXPECT_EQ(raised, (std::vector<std::string>{"onPickUp", "message Got Medkit", "applyBuff Buff"}));
  // Only the collider and renderer are switched off. The object itself stays active so that its
  // sound can play to the end.
  EXPECT_FALSE(pickup.GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(pickup.GetComponent<engine::Renderer>()->enabled());

  pickup.OnTriggerEnter(*player);
  EXPECT_EQ(raised.size(), 3u) << "a second contact during the sound is ignored";
  runtime.AdvanceSeconds(0.3);
  EXPECT_FALSE(Pooled(pickup)) << "the sound still plays";
  // 0.7 s have now passed since the touch, more than the 0.5 s of the sound.
  runtime.AdvanceSeconds(0.4);
  EXPECT_TRUE(Pooled(pickup));
  EXPECT_EQ(raised.back(), "onDespawn");
  EXPECT_FALSE(pickup.isPickedUp()) << "ready for reuse";
  EXPECT_TRUE(pickup.GetComponent<engine::Collider>()->enabled());
}

TEST_F(PickupTest, HarmfulPickupsAreRefusedAndPooledAtOnceWithoutApplyBuff) {
  struct Case {
    const char* label;
    BuffTypes type;
    bool shield;
    bool refused;
  };
  const Case cases[] = {
      {"health while a shield shows", BuffTypes::HEALTH, true, true},
      {"health without a shield", BuffTypes::HEALTH, false, false},
      {"speed, always", BuffTypes::SPEED, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each row needs a fresh runtime: the shield shown for the first row would otherwise make the
    // second one refused too. The restart invalidates the touchers and listeners, so Prepare has
    // to follow.
    RestartRuntime();
    Prepare();
    if (c.shield) ShowShield();
    // The negative value per tick is what makes the buff harmful.
    MakePool(Buff(c.type, -10));
    PickupItem& pickup = Spawn();
    pickup.OnTriggerEnter(*enemy);
    EXPECT_TRUE(raised.empty()) << "an enemy's touch does nothing";
    pickup.OnTriggerEnter(*player);
    if (c.refused) {
      // Refusal is finished inside the touch call, with no frame in between: the fail message,
      // then the despawn, and no onPickUp.
      EXPECT_EQ(raised, (std::vector<std::string>{"message No Medkit", "onDespawn"}));
      EXPECT_TRUE(Pooled(pickup));
    } else {
      // Only the last entry is compared; an accepted pick-up raises onPickUp and its message
      // before this one.
      EXPECT_EQ(raised.back(), "applyBuff Buff");
    }
  }
}

TEST_F(PickupTest, APickupWithThePoolsTimerIsReleasedOnceWhenBothWaysFinishTogether) {
  MakePool(Buff(BuffTypes::CURRENCY, 5), true);
  PickupItem& pickup = Spawn();
  pickup.OnTriggerEnter(*player);
  // One second is enough for the end of the sound and the timer's release to have both happened,
  // and only one of them may put the object back.
  runtime.AdvanceSeconds(1.0);
  EXPECT_TRUE(Pooled(pickup));
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "onDespawn"), 1);
  ASSERT_TRUE(pool->pool());
  // A second release of the same object would make this 2, and the pool could later hand one
  // object to two users.
  EXPECT_EQ(pool->pool()->countInactive(), 1);

  PickupItem& again = Spawn();
  EXPECT_EQ(&again, &pickup) << "the one idle object comes back";
  EXPECT_EQ(pool->pool()->countInactive(), 0) << "it was held once";
}

TEST_F(PickupTest, ABobPhaseOfMinusOneIsDrawnPerInstanceAndAnyOtherStays) {
  MakePool(Buff(BuffTypes::HEALTH, 5));
  PickupItem& first = Spawn();
  PickupItem& second = Spawn();
  // The template leaves the phase at its default, so each copy draws its own value and the items
  // do not bob in step.
  EXPECT_NE(first.motion.bobAmount, second.motion.bobAmount);
  for (const PickupItem* pickup : {&first, &second}) {
    EXPECT_GE(pickup->motion.bobAmount, 0.0f);
    EXPECT_LE(pickup->motion.bobAmount, 1.0f);
  }
  engine::SceneObject& placed = engine::CreateObject("Placed");
  placed.SetActive(false);
  PickupItem& still = AddCollectible<PickupItem>(placed);
  // Zero lies inside the range that is drawn from, so only an exact comparison shows that it was
  // left alone.
  still.motion.bobAmount = 0.0f;
  placed.SetActive(true);
  runtime.Step();
  EXPECT_EQ(still.motion.bobAmount, 0.0f);
}

TEST_F(PickupTest, ASettledBodyTurnsKinematicAfterTheDelayAndBackWhenPooled) {
  MakePool(Buff(BuffTypes::HEALTH, 5));
  PickupItem& pickup = Spawn();
  auto body = pickup.transform().parent()->GetComponent<engine::Rigidbody>();
  ASSERT_EQ(body->inertiaTensor(), engine::Vector3(0.0f)) << "a body without a solid shape has settled";
  // Spawn has already run one 0.1 s frame, so the body is checked at about 2.9 s and again at
  // about 3.2 s, on either side of the delay.
  runtime.AdvanceSeconds(2.8);
  EXPECT_FALSE(body->isKinematic());
  runtime.AdvanceSeconds(0.3);
  EXPECT_TRUE(body->isKinematic());
  // The root is released, since it is the pooled object. Its body must be moved by physics again
  // when the object is reused.
  PoolManager::ReleaseGameObjectToPool(body->sceneObject());
  EXPECT_FALSE(body->isKinematic());
}

TEST_F(PickupTest, APowerUpAnnouncesItsEffectOnThePlayersActorAndDestroysItself) {
  QuarnActor& hero = CreateActor("HeroActor", QuarnActor::ActorType::PlayerCharacter, Definition("Hero"),
                                 [](engine::SceneObject& object, QuarnActor&) {
                                   // The effect must land on the object of the actor that was
                                   // touched, so the hero gets a tag and collider of its own
                                   // instead of using the fixture's `player`.
                                   object.SetTag("Player");
                                   object.AddComponent<engine::BoxCollider>();
                                 });
  std::vector<engine::SceneObject*> effects;
  GameEvents::Effects::applyEffect.Add(
      [&](engine::Ref<engine::SceneObject> target, std::shared_ptr<BuffData>) { effects.push_back(target.get()); });
  engine::SceneObject& root = engine::CreateObject("Star");
  root.SetActive(false);
  PowerUp& star = AddCollectible<PowerUp>(root);
  star.powerupName = "Star";
  star.buffData = Buff(BuffTypes::SPEED, 5);
  root.SetActive(true);
  runtime.Step();

  star.OnTriggerEnter(*hero.GetComponent<engine::Collider>());
  EXPECT_EQ(effects, (std::vector<engine::SceneObject*>{&hero.sceneObject()}));
  // The buff's own "Got {0}" text does not appear here: this type announces with its own wording.
  EXPECT_EQ(raised, (std::vector<std::string>{"message You collected up a Star"}));
  runtime.AdvanceSeconds(0.7);
  EXPECT_FALSE(engine::Find("Star"));
}

// Hears the booster messages on the receiver's object.
class BoosterProbe : public engine::Behaviour {
  ENGINE_COMPONENT(BoosterProbe)

 public:
  std::vector<std::string> heard;

 private:
  // Messages reach a component by name, so a handler left out of this table would hear nothing.
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("ApplyArmor", &BoosterProbe::Armor);
    table.RegisterMessage("ApplyShield", &BoosterProbe::Shield);
  }
  // std::to_string writes a float with six decimals, which is why the tests expect "20.000000".
  void Armor(float amount) { heard.push_back("ApplyArmor " + std::to_string(amount)); }
  void Shield(float amount) { heard.push_back("ApplyShield " + std::to_string(amount)); }
};

TEST_F(PickupTest, ACharacterPowerupAtItsDefaultsSendsAQuarterOfTheMaximumShieldAsArmor) {
  auto definition = Definition("Hero");
  // A quarter of 80 is the 20 sent as armor. The explicit shield boost further down takes 50
  // percent of the armor, 12, and sends 6.
  definition->maxShield = 80;
  definition->armor = 12;
  QuarnActor& hero = CreateActor("Hero", QuarnActor::ActorType::PlayerCharacter, definition);
  BoosterProbe& probe = hero.sceneObject().AddComponent<BoosterProbe>();
  engine::SceneObject& root = engine::CreateObject("ArmorBox");
  root.SetActive(false);
  CharacterPowerup& box = AddCollectible<CharacterPowerup>(root);
  root.SetActive(true);
  runtime.Step();
  EXPECT_EQ(box.GetComponent<engine::AudioSource>()->spatialBlend, 0.0f);

  // The touching collider has no actor on its object, yet the message arrives at the hero, so the
  // receiver is not taken from that object.
  box.OnTriggerEnter(*player);
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"ApplyArmor 20.000000"}));
  CharacterPowerup::ApplyBooster(hero, CharacterPowerup::BoosterTypes::SHIELD, 50);
  EXPECT_EQ(probe.heard.back(), "ApplyShield 6.000000") << "the shield boost reads the armor";
  runtime.AdvanceSeconds(0.7);
  EXPECT_FALSE(engine::Find("ArmorBox"));
}

}  // namespace
