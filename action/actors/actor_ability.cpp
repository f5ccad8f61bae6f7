/*
 * Carries out one use of a shared ability asset. Execute starts two routines on the source actor,
 * one that prepares the hit record and one that counts the cooldown, and hands back an animation
 * trigger. Effects are spawned by a separate routine, which gives a projectile a copy of the
 * record, aims it and launches it. These steps meet in the AbilityState, so the asset itself stays
 * unchanged. The hit is rolled a frame after Execute, so a projectile launched earlier carries the
 * default record.
 */
#include "action/actors/actor_ability.h"

#include <utility>

#include "action/actors/quarn_combatant.h"
#include "action/actors/quarn_damage_dealer.h"
#include "action/actors/quarn_projectile.h"
#include "action/quarn_actor.h"
#include "engine/core/assert.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"

namespace KORVEX::Actors {

using SolvaneGames::DamageInfo;

// The lock gives null when no shared pointer owns the asset, which the assertion reports.
std::shared_ptr<const ActorAbility> ActorAbility::Self() const {
  std::shared_ptr<const ActorAbility> self = weak_from_this().lock();
  ENGINE_ASSERT(self, "an ability asset is used through a shared pointer");
  return self;
}

AnimatorParameter ActorAbility::Execute(const std::shared_ptr<AbilityState>& state, QuarnActor& source,
                                        QuarnActor& target) const {
  // Drawn even without triggers; the number serves as an index only after the empty check below.
  const int drawn = engine::Random::Range(0, static_cast<int>(animationTriggers.size()));
  source.StartRoutine(ProcessExecution(Self(), state, source, target));
  source.StartRoutine(ProcessCooldown(cooldownTime, state));
  if (animationTriggers.empty()) return {};
  return animationTriggers[static_cast<std::size_t>(drawn)];
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle across the wait.
engine::Routine ActorAbility::ProcessExecution(std::shared_ptr<const ActorAbility> ability,
                                               std::shared_ptr<AbilityState> state, engine::Ref<QuarnActor> source,
                                               engine::Ref<QuarnActor> target) {
  // Clears the record in place first, so the previous use's hit does not linger during the frame
  // of waiting.
  DamageInfo::SetDamageInfo(DamageInfo(), *state->damageInfo);
  co_await engine::NextFrame();
  // Either actor may have gone during the wait; the record then stays at its defaults.
  if (!source || !target || ability->damageType == SolvaneGames::DamageType::Death) co_return;
  DamageInfo::SetDamageInfo(*QuarnDamageDealer::CreateDamageInfoFromAbility(*ability, *source, *target),
                            *state->damageInfo);
}

engine::Routine ActorAbility::ProcessCooldown(float cooldownTime, std::shared_ptr<AbilityState> state) {
  state->cooldown = cooldownTime;
  // Time is taken off before each wait: 1 second at 0.25 per frame reaches 0 on the fourth pass.
  while (state->cooldown > 0.0f) {
    state->cooldown -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Drops the overshoot: 0.1 left minus a 0.25 frame gives -0.15, stored as 0.
  state->cooldown = 0.0f;
}

engine::Routine ActorAbility::SpawnAbilityEffect(std::shared_ptr<AbilityState> state, SpecialEffect effect,
                                                 engine::Ref<engine::Transform> parent, int layer, float delay) const {
  // Hands a shared pointer to a static routine, which keeps the asset alive through the delay; a
  // member routine would hold only a bare this.
  return SpawnEffect(Self(), std::move(state), std::move(effect), std::move(parent), layer, delay);
}

engine::Routine ActorAbility::SpawnEffect(std::shared_ptr<const ActorAbility> ability,
                                          std::shared_ptr<AbilityState> state, SpecialEffect effect,
                                          engine::Ref<engine::Transform> parent, int layer, float delay) {
  const bool local = effect.objectSpace == ObjectSpace::Parent_Local;
  co_await engine::Seconds(delay);
  // Tested after the delay, since the body point may have been destroyed meanwhile.
  if (!parent || !effect.prefabObject) co_return;
  engine::SceneObject& created =
      local ? engine::Instantiate(effect.prefabObject, parent) : engine::Instantiate(effect.prefabObject);
  created.SetLayer(layer);
  for (int i = 0; i < created.transform().childCount(); ++i)
    created.transform().GetChild(i).sceneObject().SetLayer(layer);
  // Both modes start at the body point's position and rotation; only a Parent_Local effect then
  // moves along with it.
  created.transform().SetPosition(parent->position());
  created.transform().SetRotation(parent->rotation());
  if (const auto projectile = created.GetComponent<QuarnProjectile>()) ability->AimAndLaunch(*state, *projectile);
}

void ActorAbility::AimAndLaunch(AbilityState& state, QuarnProjectile& projectile) const {
  // Must precede the copy, or the projectile's record would not name the actor that fired it.
  state.damageInfo->owner = state.owner;
  DamageInfo::SetDamageInfo(*state.damageInfo, *projectile.damageInfo);
  const QuarnActor* owner = state.owner.get();
  const QuarnCombatant* combatant = owner ? owner->combatant.get() : nullptr;
  // Without a combat target the projectile keeps its record but is neither turned nor launched
  // here.
  if (!combatant || !combatant->targetInfo.transform) return;
  const TargetInfo& target = combatant->targetInfo;
  const engine::Vector3 offset =
      target.transform->position().y > owner->transform().position().y ? aimOffsetHigh : aimOffsetLow;
  const engine::Vector3 aim = AimProjectile(state, target, projectile);
  // The offset's height counts twice.
  const float height = aim.y + offset.y + offset.y + owner->distanceToActiveTarget * distanceModifier;
  // With aim height 1, offset height 0.5, distance 10 and modifier 0.001, the height is 1 + 0.5 +
  // 0.5 + 0.01 = 2.01.
  projectile.transform().LookAt({aim.x + offset.x, height, aim.z + offset.z});
  projectile.Launch(projectile.velocity);
}

engine::Vector3 ActorAbility::AimProjectile(const AbilityState& state, const TargetInfo& target,
                                            const QuarnProjectile& projectile) const {
  if (!target.transform) return engine::Vector3(0.0f);
  const engine::Vector3 at = target.transform->position();
  const engine::Vector3 from = state.owner ? state.owner->transform().position() : projectile.transform().position();
  const float flightTime = glm::distance(from, at) / projectile.velocity;
  const auto body = target.transform->sceneObject().GetComponent<engine::Rigidbody>();
  const engine::Vector3 targetVelocity = body ? body->velocity() : engine::Vector3(0.0f);
  // At distance 20 and projectile speed 10 the flight takes 2 seconds, so a target moving at 3 is
  // led by 3 * 0.5 * 2 = 3 units. A target without a rigid body gets no lead.
  return at + targetVelocity * 0.5f * flightTime;
}

}  // namespace KORVEX::Actors
