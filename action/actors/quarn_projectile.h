#pragma once

#include <cstdint>

#include "action/actors/damage_record.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/fx/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace KORVEX::Actors {

// A physical projectile an ability launches. It turns along its flight and, on its first
// impact, hands its record to the impact's dealer; then it is destroyed, or stays (stuck to what
// it hit when sticky).
class QuarnProjectile : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnProjectile)

 public:
  bool persistAfterCollision = false;
  bool isSticky = false;
  engine::Ref<engine::SceneObject> impactEffect;
  std::int32_t impactLayerMask = 0;
  bool copyLayerMaskOnDamage = false;
  float velocity = 300.0f;
  DamageRecord damageInfo;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::TrailRenderer> trailRenderer;

  // Pushes the projectile along its forward direction (nothing for 0).
  void Launch(float launchVelocity);

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // How far behind the contact a sticky projectile rests.
  static constexpr float kStickDepth = 0.8f;

 private:
  void DisableColliders();
  void StickTo(engine::Collider& other);
};

}  // namespace KORVEX::Actors
