/*
 * Turns hits and destruction into physical effects on the object carrying these components. A hit
 * can push a rigidbody or go to the actor's character; if health then falls below 1, the object's
 * IDestructible components run. The ragdoll reaction spawns a copy at the object's place and
 * throws it away from the destroyer.
 */
#include "action/actors/damage_reactions.h"

#include <utility>

#include "action/actor_character_data.h"
#include "action/damage_info.h"
#include "action/quarn_actor.h"
#include "action/ragdoll.h"
#include "engine/core/instantiate.h"
#include "engine/math/vector_math.h"

namespace KORVEX::Actors {

void IKnockback::OnAttackReceived(SolvaneGames::DamageInfo& damageInfo) {
  if (!rigidBody || !damageInfo.owner) return;
  const engine::Vector3 away = transform().position() - damageInfo.owner->transform().position();
  // Normalizing after the upward 0.5 is added keeps the push at forceToAdd whatever the distance:
  // away (2, 0, 0) becomes about (0.97, 0.24, 0).
  rigidBody->AddForce(engine::Normalized(away + engine::Vector3(0.0f, 0.5f, 0.0f)) * forceToAdd);
}

void ITakeDamage::Awake() { actor = GetComponent<QuarnActor>(); }

void ITakeDamage::OnAttackReceived(SolvaneGames::DamageInfo& damageInfo) {
  if (applying_ == &damageInfo || !actor || !actor->character) return;
  // Marks the record while TakeDamage runs, so its return here is ignored; restoring the previous
  // mark keeps an outer hit guarded after a nested one.
  const auto previous = std::exchange(applying_, &damageInfo);
  actor->character->TakeDamage(damageInfo);
  applying_ = previous;
  if (actor && actor->character && actor->character->health < 1.0f) {
    for (const auto& destructible : GetComponents<IDestructible>()) destructible->OnDestruction(actor);
  }
}

void IDestructible::OnDestruction(engine::Ref<QuarnActor> /*destroyer*/) { engine::Destroy(sceneObject()); }

void IDeathRagdoll::OnDestruction(engine::Ref<QuarnActor> destroyer) {
  if (!ragdollObject) return;
  Ragdoll& made = engine::Instantiate(ragdollObject, transform().position(), transform().rotation());
  const engine::Vector3 away = destroyer
                                   ? engine::Normalized(transform().position() - destroyer->transform().position())
                                   : engine::Vector3(0.0f);
  // Lift is added before scaling: force 10, lift 0.5 and away (1, 0, 0) give (10, 5, 0).
  made.ApplyForce({away.x * force, force * (away.y + lift), away.z * force});
}

}  // namespace KORVEX::Actors
