#pragma once

#include "action/actors/target_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace SolvaneGames {
class DamageInfo;
}

namespace KORVEX::Actors {

class QuarnActor;

// A computer-controlled actor's choice of target; the hub finds it beside itself.
class QuarnCombatant : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnCombatant)

 public:
  TargetInfo targetInfo;
  engine::Ref<QuarnActor> actor;

  bool HasTarget() const { return static_cast<bool>(targetInfo.transform); }
  // Takes the actor as its target and turns aggressive.
  void SetTarget(const engine::Ref<QuarnActor>& target);
  // Forgets the target and calms down to alert.
  void ResetTarget();
  // A hit turns the actor on its attacker when it has no target yet.
  void OnHit(const SolvaneGames::DamageInfo& damage);

  void Awake() override;
};

}  // namespace KORVEX::Actors
