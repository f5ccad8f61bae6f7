/*
 * Wears down durability with each hit and, when it runs out, starts a blast routine that outlasts
 * the call. The routine gathers the colliders in range once, then deals with them over the
 * following frames. Its hits on non-actors go out as the same message this class registers, which
 * is how one explosion starts the next.
 */
#include "action/explodable.h"

#include "action/actors/actor_random.h"
#include "action/damage_info.h"
#include "action/quarn_actor.h"
#include "engine/core/instantiate.h"
#include "engine/core/member_table.h"
#include "engine/core/message_argument.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "foundation/events/actor_events.h"

namespace {
constexpr float kCriticalChance = 0.1f;
}

void Explodable::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage<Explodable, SolvaneGames::DamageInfo&>("TakeDamage", &Explodable::TakeDamage);
}

void Explodable::TakeDamage(SolvaneGames::DamageInfo& damageInfo) { TakeDamage(static_cast<float>(damageInfo.amount)); }

void Explodable::TakeDamage(float damage) {
  durability -= damage;
  // Hits can still arrive while the blast runs; `exploded_` keeps them from starting a second one.
  if (durability > 0.0f || exploded_) return;
  exploded_ = true;
  if (collider_) collider_->SetEnabled(false);
  StartRoutine(Blast());
}

engine::Routine Explodable::Blast() {
  if (ExplosionEffect) engine::Instantiate(ExplosionEffect, transform().position(), transform().rotation());
  const auto struck = engine::Physics::OverlapSphere(transform().position(), BlastRadius, LayersAffected);
  for (const auto& collider : struck) {
    Hit(collider);
    co_await engine::NextFrame();
  }
  engine::Destroy(sceneObject());
}

void Explodable::Hit(const engine::Ref<engine::Collider>& struck) const {
  // The list was gathered on an earlier frame for all but the first collider, so this one may have
  // been destroyed since.
  if (!struck) return;
  const auto actor = struck->GetComponentInParent<KORVEX::Actors::QuarnActor>();
  const int amount = blastDamage.Draw();
  const bool critical = KORVEX::Actors::ActorRandom::Value() < kCriticalChance;
  SolvaneGames::DamageInfo blast(amount, nullptr, actor ? actor->damageHandler : nullptr,
                                 SolvaneGames::DamageType::Crush, critical);
  if (actor) {
    ActorEvents::damageDealt.Raise(blast);
  } else {
    // The record lives on this call's stack and is only lent, so a receiver must not keep a
    // reference to it.
    struck->sceneObject().SendMessageUpwards("TakeDamage", engine::MessageArgument::Lend(blast),
                                             engine::SendMessageOptions::DontRequireReceiver);
  }
}
