#pragma once

#include "action/damage_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace KORVEX::Actors {

class QuarnActor;

// Applies the hits addressed to it to its actor's health.
class QuarnDamageHandler : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnDamageHandler)

 public:
  // The actor this handler belongs to.
  engine::Ref<QuarnActor> actor;

  // These read the actor's character (an actor without one counts as all zeros); the damage
  // type is not used. Critical: a draw in [0, 1] below the critical chance.
  static bool IsDamageCritical(const QuarnActor& actor, SolvaneGames::DamageType type);
  // The value times the critical multiplier.
  static float CalculateCriticalDamage(const QuarnActor& actor, float value, SolvaneGames::DamageType type);
  // The value divided by resistance + 1.
  static float CalculateMitigatedDamage(const QuarnActor& actor, float value, SolvaneGames::DamageType type);
};

}  // namespace KORVEX::Actors
