/*
 * Turns contacts, particle hits, ticks and area queries into damage records raised on
 * `ActorEvents::damageDealt`. The runtime paths meet in `DealDamageToHandler`, which rolls the
 * hit, draws and scales the amount and raises the record; `DealAOEDamage` also broadcasts that
 * record to objects it doesn't deal to directly. They share the single `damageInfo`, so its owner
 * has to be set before an area query, which reads it to choose between the two.
 * `CreateDamageInfoFromAbility` stands apart: it builds a new record, touches no dealer and raises
 * nothing.
 */
#include "action/actors/quarn_damage_dealer.h"

#include "action/actor_character_data.h"
#include "action/actors/actor_ability.h"
#include "action/actors/actor_random.h"
#include "action/actors/character_stat.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "engine/core/instantiate.h"
#include "engine/core/member_table.h"
#include "engine/math/numeric_conversion.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/events/actor_events.h"
#include "game/gameplay/game_difficulty.h"

namespace KORVEX::Actors {

using SolvaneGames::DamageInfo;
using SolvaneGames::DamageType;

namespace {

// The player's own rolls are not scaled by the difficulty.
float RollFactor(const QuarnActor* owner) {
  // A hit without an owner, such as one from a hazard, is scaled by the difficulty like a
  // computer-controlled actor's.
  return owner && owner->isPlayerCharacter() ? 1.0f : GameDifficulty::modifiedDifficulty();
}

// Searching the parents lets a collider on a limb lead to the handler of the whole actor.
engine::Ref<QuarnDamageHandler> HandlerOn(engine::SceneObject& object) {
  return object.GetComponentInParent<QuarnDamageHandler>();
}

}  // namespace

// Registering the tick under its name lets a message reach it; the string must match what senders
// use.
void QuarnDamageDealer::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("DamageOverTimeTick", &QuarnDamageDealer::DamageOverTimeTick);
}

// Evasion is settled first, then the critical multiplier, then resistance. With a scaled roll of
// 20, a multiplier of 2 and a resistance of 0.25, the amount is 20 * 2 / 1.25 = 32.
std::unique_ptr<DamageInfo> QuarnDamageDealer::CreateDamageInfoFromAbility(const ActorAbility& ability,
                                                                           QuarnActor& source, QuarnActor& target) {
  const int roll = engine::Random::Range(ability.damageMin, ability.damageMax);
  float amount = static_cast<float>(roll) * RollFactor(&source);
  const engine::Ref<QuarnActor> owner(source);
  // The draw must be strictly below the defense: at a defense of 0.3, a draw of 0.2 evades and a
  // draw of 0.3 does not.
  if (ActorRandom::Value() < CharacterStat(target, &ActorCharacterData::defense)) {
    return std::make_unique<DamageInfo>(0, owner, nullptr, ability.damageType, false);
  }
  const bool critical = QuarnDamageHandler::IsDamageCritical(source, ability.damageType);
  if (critical) amount *= CharacterStat(source, &ActorCharacterData::criticalMultiplier);
  const float resistance = CharacterStat(target, &ActorCharacterData::resistance);
  // Only positive resistance counts, so a negative one can't raise the damage, and -1 can't make
  // the divisor zero.
  if (resistance > 0.0f) amount /= resistance + 1.0f;
  // The amount stays a float until here, so no fraction is lost between the steps.
  return std::make_unique<DamageInfo>(engine::FloatToInt(amount), owner, target.damageHandler, ability.damageType,
                                      critical);
}

void QuarnDamageDealer::Awake() {
  triggerCollider = GetComponent<engine::Collider>();
  // A Death dealer keeps its solid collider, and its contacts then arrive through
  // `OnCollisionEnter`.
  if (triggerCollider && !triggerCollider->isTrigger() && damageType != DamageType::Death) {
    triggerCollider->SetIsTrigger(true);
  }
}

void QuarnDamageDealer::Start() {
  if (!dealAOEDamageOnStart) return;
  // The amount is drawn once for the whole blast. The record has no owner, so `DealAOEDamage`
  // sends the message to each collider instead of rolling per handler.
  DamageInfo::SetDamageInfo(DamageInfo(damageRange.Draw(), nullptr, nullptr, damageType, false), *damageInfo);
  DealAOEDamage();
}

void QuarnDamageDealer::DealDamageToHandler(const engine::Ref<QuarnDamageHandler>& handler) {
  if (!handler) return;
  // A draw equal to `hitChance` still hits. Returning before the record is touched keeps the
  // previous hit's values on a miss.
  if (ActorRandom::Value() > hitChance) return;
  DamageInfo& record = *damageInfo;
  record.type = damageType;
  QuarnActor* owner = record.owner.get();
  if (record.type == DamageType::Death) {
    // A Death hit is worth the victim's health stat, with neither a range draw nor difficulty
    // scaling; a handler without an actor gets 0.
    const QuarnActor* victim = handler->actor.get();
    record.amount = victim ? engine::FloatToInt(CharacterStat(*victim, &ActorCharacterData::health)) : 0;
  } else {
    // This converts to an integer before the critical multiplier, unlike the ability path. A draw
    // of 4 at difficulty 1.5 gives 6, and a critical multiplier of 2 then makes it 12.
    record.amount = engine::FloatToInt(RollFactor(owner) * static_cast<float>(damageRange.Draw()));
    if (owner) record.isCritical = QuarnDamageHandler::IsDamageCritical(*owner, record.type);
  }
  // The target has to be in the record before it is raised, since listeners use it to tell whether
  // the hit is theirs.
  record.targetHandler = handler;
  if (record.isCritical && owner) {
    record.amount = engine::FloatToInt(CharacterStat(*owner, &ActorCharacterData::criticalMultiplier) *
                                       static_cast<float>(record.amount));
  }
  ActorEvents::damageDealt.Raise(record);
}

void QuarnDamageDealer::DealAOEDamage() {
  DamageInfo& record = *damageInfo;
  // Work is done per collider, not per actor: each one found gets its own roll and its own push.
  for (const engine::Ref<engine::Collider>& collider :
       engine::Physics::OverlapSphere(transform().position(), damageRadius, layerMask)) {
    if (!collider) continue;
    engine::SceneObject& struck = collider->sceneObject();
    const engine::Ref<QuarnDamageHandler> handler = HandlerOn(struck);
    // The owner is read anew for each collider because an earlier hit in this loop may have
    // removed it.
    const QuarnActor* owner = record.owner.get();
    if (handler && owner && handler != owner->damageHandler) {
      DealDamageToHandler(handler);
    } else {
      // Explodables answer the message; an actor's handler acts only on a record meant for it.
      struck.BroadcastMessage("TakeDamage", engine::MessageArgument::Lend(record),
                              engine::SendMessageOptions::DontRequireReceiver);
    }
    // The hit may have destroyed the collider, so it is tested again before the push.
    if (collider) ApplyPhysicsForces(collider->sceneObject());
  }
}

void QuarnDamageDealer::ApplyPhysicsForces(engine::SceneObject& other) const {
  // The body is sought on this very object, so a collider whose rigidbody sits on a parent is not
  // pushed.
  if (auto body = other.GetComponent<engine::Rigidbody>()) {
    body->AddExplosionForce(blastForce * blastForceMultiplier, transform().position(), damageRadius);
  }
}

// The reach is the sphere's unscaled radius on all layers; `damageRadius` and `layerMask` play no
// part. The actor must sit on the collider's own object, so colliders on the player's child
// objects add no further hits.
void QuarnDamageDealer::DamageOverTimeTick() {
  const auto sphere = GetComponent<engine::SphereCollider>();
  if (!sphere) return;
  for (const engine::Ref<engine::Collider>& collider :
       engine::Physics::OverlapSphere(transform().position(), sphere->radius(), ~0)) {
    if (!collider) continue;
    const auto actor = collider->sceneObject().GetComponent<QuarnActor>();
    if (actor && actor->isPlayerCharacter()) DealDamageToHandler(actor->damageHandler);
  }
}

void QuarnDamageDealer::OnCollisionEnter(const engine::Collision& collision) { OnTriggerEnter(collision.collider()); }

void QuarnDamageDealer::OnTriggerEnter(engine::Collider& other) {
  if (!dealDamageOnEnter) return;
  DamageInfo& record = *damageInfo;
  // The owner is looked up on the first contact and then kept; it must be known before
  // `DealAOEDamage` runs.
  if (!record.owner) record.owner = GetComponentInParent<QuarnActor>();
  // Leaving before the collider is disabled means that passing through another trigger doesn't use
  // up the dealer's contact.
  if (other.isTrigger()) return;
  if (damageType != DamageType::Death && disableColliderOnTrigger && triggerCollider)
    triggerCollider->SetEnabled(false);
  // Dealing damage can destroy the struck object, so the later steps go through this reference and
  // test it first.
  const engine::Ref<engine::Collider> struck(other);
  record.targetHandler = HandlerOn(other.sceneObject());
  // The comparison is strict: the default radius of 0.125 gives a direct hit, and anything larger
  // an area hit in its place.
  if (damageRadius > kLeastRadius) {
    DealAOEDamage();
  } else {
    if (record.targetHandler) DealDamageToHandler(record.targetHandler);
    if (struck) ApplyPhysicsForces(struck->sceneObject());
  }
  if (struck) PlaceDamageEffect(*struck);
}

void QuarnDamageDealer::PlaceDamageEffect(engine::Collider& other) const {
  if (!damageEffect) return;
  engine::PhysicsHit hit;
  // The ray runs along the dealer's forward axis on all layers, so no effect is placed when
  // nothing lies ahead.
  if (!engine::Physics::Raycast(transform().position(), transform().forward(), hit, engine::Physics::kInfinity, ~0)) {
    return;
  }
  if (!hit.transform) return;
  engine::Instantiate(damageEffect, hit.transform->position(), engine::FromEuler(hit.normal), &other.transform());
}

// Unlike a trigger contact, this looks the owner up again each time, seeks the handler on the
// struck object alone and ignores `dealDamageOnEnter`.
void QuarnDamageDealer::OnParticleCollision(engine::SceneObject& other) {
  if (auto collider = other.GetComponent<engine::Collider>(); collider && collider->isTrigger()) return;
  DamageInfo& record = *damageInfo;
  record.owner = GetComponentInParent<QuarnActor>();
  const auto handler = other.GetComponent<QuarnDamageHandler>();
  if (!handler) return;
  record.targetHandler = handler;
  DealDamageToHandler(handler);
  // The area hit comes on top of the direct one here, whereas `OnTriggerEnter` picks one of the
  // two.
  if (damageRadius > kLeastRadius && damageType != DamageType::Death) DealAOEDamage();
}

}  // namespace KORVEX::Actors
