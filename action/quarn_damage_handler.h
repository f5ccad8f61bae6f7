#pragma once

#include <vector>

#include "action/damage_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/scene_object.h"

namespace KORVEX::Actors {

class QuarnActor;

// Applies to its actor the hits addressed to it. Every handler hears every hit on
// ActorEvents::damageDealt (and the "TakeDamage" message of area damage and explosions); a hit
// passes the gates (handler enabled, object active, not from its own actor, actor not dead) and
// only the record's target applies it: hit objects, health through the character, the reactions,
// sounds, then the kill announcement or the hit animation.
class QuarnDamageHandler : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnDamageHandler)

 public:
  // Spawned hit and death objects take over the attacker's or killer's velocity.
  bool inheritPhysicsForces = true;
  std::vector<engine::Ref<engine::SceneObject>> damageSpawnObjects;
  bool hideMeshOnDeath = false;
  std::vector<engine::Ref<engine::SceneObject>> deathSpawnObjects;
  engine::SceneEvent<> OnActorDamagedEvent;
  engine::SceneEvent<> OnActorKilledEvent;
  // The actor on the same object, found when created.
  engine::Ref<QuarnActor> actor;

  // These read the actor's character (an actor without one counts as all zeros); the damage
  // type is not used. Critical: a draw in [0, 1] below the critical chance.
  static bool IsDamageCritical(const QuarnActor& actor, SolvaneGames::DamageType type);
  // The value times the critical multiplier.
  static float CalculateCriticalDamage(const QuarnActor& actor, float value, SolvaneGames::DamageType type);
  // The value divided by resistance + 1.
  static float CalculateMitigatedDamage(const QuarnActor& actor, float value, SolvaneGames::DamageType type);

  virtual void OnDamageDealt(SolvaneGames::DamageInfo& damageInfo);
  // The gates in front of TakeDamage.
  virtual void Damage(SolvaneGames::DamageInfo& damageInfo);
  // Without gates; acts only on a record meant for this handler.
  virtual void TakeDamage(SolvaneGames::DamageInfo& damageInfo);
  virtual void OnActorKilled(engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor> killer);

  void Awake() override;
  void OnDestroy() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  void SpawnAll(const std::vector<engine::Ref<engine::SceneObject>>& templates,
                const engine::Ref<QuarnActor>& mover) const;
  void PlayHitSounds(const SolvaneGames::DamageInfo& damageInfo);
};

}  // namespace KORVEX::Actors
