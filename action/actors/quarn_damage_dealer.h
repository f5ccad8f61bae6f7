#pragma once

#include <cstdint>
#include <memory>

#include "action/actors/damage_record.h"
#include "action/damage_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "foundation/kit/ranged_value.h"

namespace KORVEX::Actors {

class ActorAbility;
class QuarnActor;
class QuarnDamageHandler;

// Deals hits from a weapon hit box, projectile, impact, explosion or hazard: on contact, by area,
// by particle contact and by a damage-over-time tick. Each hit rewrites the dealer's one record
// and raises it on ActorEvents::damageDealt; only the record's target handler applies it. When
// created, a solid collider of a dealer that does not kill outright becomes a trigger.
class QuarnDamageDealer : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnDamageDealer)

 public:
  // Layers the area query searches.
  std::int32_t layerMask = 0;
  bool dealAOEDamageOnStart = false;
  bool dealDamageOnEnter = true;
  // After the first contact (one contact per life); never for Death.
  bool disableColliderOnTrigger = true;
  float hitChance = 1.0f;  // 0 to 1
  SolvaneGames::DamageType damageType = SolvaneGames::DamageType::Acid;
  // Placed at the struck object on contact; may be absent.
  engine::Ref<engine::SceneObject> damageEffect;
  KORVEX::RangedInt damageRange{3, 5};
  // Above the least value a contact deals area damage.
  float damageRadius = kLeastRadius;
  float blastForce = 250.0f;
  float blastForceMultiplier = 1.0f;
  DamageRecord damageInfo;
  engine::Ref<engine::Collider> triggerCollider;

  static constexpr float kLeastRadius = 0.125f;

  // An ability's hit from `source` on `target`: evaded (amount 0, no handler) when a draw falls
  // below the target's defense; else critical by the source's chance, mitigated by the target's
  // resistance.
  static std::unique_ptr<SolvaneGames::DamageInfo> CreateDamageInfoFromAbility(const ActorAbility& ability,
                                                                               QuarnActor& source, QuarnActor& target);

  // Fills the record for the handler and raises it, unless the handler is absent or the hit
  // misses (a draw above hitChance), which leaves the record as it was.
  void DealDamageToHandler(const engine::Ref<QuarnDamageHandler>& handler);
  // Every collider in range on layerMask: handlers other than the owner's are dealt to, anything
  // else gets the "TakeDamage" message with the record; each is pushed.
  void DealAOEDamage();
  void ApplyPhysicsForces(engine::SceneObject& other) const;
  // Hurts the player's character within the dealer's sphere trigger.
  void DamageOverTimeTick();

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnParticleCollision(engine::SceneObject& other) override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  void PlaceDamageEffect(engine::Collider& other) const;
};

}  // namespace KORVEX::Actors
