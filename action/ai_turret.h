#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

class WeaponShooter;

// A turret that turns toward the player's object (tagged "Player" at start) while it is within
// `activeDistance` and not ahead of it on z, and sends "FireWeapon" to its weapon whenever the
// muzzle sees the target within `firingAngle` degrees; farther away it turns back to rest. It
// needs its aim transform to turn.
class AITurret : public engine::Behaviour {
  ENGINE_COMPONENT(AITurret)

 public:
  float activeDistance = 15.0f;
  float aimSpeed = 1.0f;
  float firingAngle = 15.0f;
  engine::Ref<engine::Transform> aimTransform;
  // Euler angles added after pointing; z is divided by half the distance to the target.
  engine::Vector3 aimOffset{0.0f};
  engine::Ref<engine::Transform> targetTransform;

  engine::Ref<WeaponShooter> weaponShooter() const { return weaponShooter_; }
  engine::Quaternion aimStartRotation() const { return aimStartRotation_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Aim(float distance);
  bool HasFiringSolution() const;

  engine::Ref<WeaponShooter> weaponShooter_;
  engine::Quaternion aimStartRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
