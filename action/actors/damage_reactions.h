#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

class Ragdoll;

namespace SolvaneGames {
class DamageInfo;
}

namespace KORVEX::Actors {

class QuarnActor;

// A reaction of an actor's object to each hit its character takes; it sees the signed,
// mitigated amount and may change the record.
class I_Damagable {
 public:
  virtual void OnAttackReceived(SolvaneGames::DamageInfo& damageInfo) = 0;

 protected:
  ~I_Damagable() = default;
};

class I_Destructible {
 public:
  virtual void OnDestruction(engine::Ref<QuarnActor> destroyer) = 0;

 protected:
  ~I_Destructible() = default;
};

class IDebugInfo : public engine::Behaviour, public I_Damagable {
  ENGINE_COMPONENT(IDebugInfo)

 public:
  void OnAttackReceived(SolvaneGames::DamageInfo& /*damageInfo*/) override {}
};

// Pushes its body away from the attacker, slightly upward; it does not move the object itself.
class IKnockback : public engine::Behaviour, public I_Damagable {
  ENGINE_COMPONENT(IKnockback)

 public:
  float forceToAdd = 0.0f;
  engine::Ref<engine::Rigidbody> rigidBody;

  void Awake() override { rigidBody = GetComponent<engine::Rigidbody>(); }
  void OnAttackReceived(SolvaneGames::DamageInfo& damageInfo) override;
};

// Applies a hit to its actor's character once more and destroys the object's destructibles when
// the health falls below 1. A record it is already applying is not applied again.
class ITakeDamage : public engine::Behaviour, public I_Damagable {
  ENGINE_COMPONENT(ITakeDamage)

 public:
  engine::Ref<QuarnActor> actor;

  void Awake() override;
  void OnAttackReceived(SolvaneGames::DamageInfo& damageInfo) override;

 private:
  const SolvaneGames::DamageInfo* applying_ = nullptr;
};

// Destroys its own object.
class IDestructible : public engine::Behaviour, public I_Destructible {
  ENGINE_COMPONENT(IDestructible)

 public:
  void OnDestruction(engine::Ref<QuarnActor> destroyer) override;
};

// Leaves a ragdoll in its place, thrown away from the destroyer and lifted.
class IDeathRagdoll : public engine::Behaviour, public I_Destructible {
  ENGINE_COMPONENT(IDeathRagdoll)

 public:
  engine::Ref<Ragdoll> ragdollObject;
  float force = 0.0f;
  float lift = 0.0f;

  // Without a destroyer the ragdoll is only lifted.
  void OnDestruction(engine::Ref<QuarnActor> destroyer) override;
};

}  // namespace KORVEX::Actors
