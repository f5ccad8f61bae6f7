#include "action/actors/quarn_combatant.h"

#include "action/damage_info.h"
#include "action/quarn_actor.h"

namespace KORVEX::Actors {

void QuarnCombatant::Awake() { actor = GetComponent<QuarnActor>(); }

void QuarnCombatant::SetTarget(const engine::Ref<QuarnActor>& target) {
  if (!target) return;
  targetInfo = {target, &target->transform()};
  if (actor) actor->readinessState = QuarnActor::ReadinessStates::Aggro;
}

void QuarnCombatant::ResetTarget() {
  targetInfo.Reset();
  if (actor && actor->readinessState != QuarnActor::ReadinessStates::Dead) {
    actor->readinessState = QuarnActor::ReadinessStates::Alert;
  }
}

void QuarnCombatant::OnHit(const SolvaneGames::DamageInfo& damage) {
  if (!HasTarget()) SetTarget(damage.owner);
}

}  // namespace KORVEX::Actors
