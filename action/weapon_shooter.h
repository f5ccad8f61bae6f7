#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
class MemberTable;
}

// A weapon's refire timer: a shot when ready, then none until `refireRate` seconds of game time
// have passed ("ResetFiringMechanism"); a fire request in between is dropped. Each shot is a
// pooled projectile placed at the muzzle (without one, `aimHeight` above its own position, facing
// its way), facing along it, and aimed at `aimPoint` when there is one. Also reached by the
// message "FireWeapon".
class WeaponShooter : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponShooter)

 public:
  float refireRate = 0.25f;
  bool readyToFire = true;
  // A template with a pool; no shot is made without it.
  engine::Ref<engine::SceneObject> projectilePrefab;
  engine::Ref<engine::Transform> muzzlePoint;
  engine::Ref<engine::Transform> aimPoint;
  // The shot rides under the weapon's object until its pool takes it back, so it moves with the
  // shooter.
  bool spawnAsPlayerChild = false;
  float aimHeight = 0.0f;

  void FireWeapon();
  void ResetFiringMechanism() { readyToFire = true; }

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void LaunchProjectile() const;
};

// A UI button's hold on a weapon.
class FireWeaponButton : public engine::Behaviour {
  ENGINE_COMPONENT(FireWeaponButton)

 public:
  engine::Ref<WeaponShooter> weaponShooter;

  void SetWeaponShooter(const engine::Ref<WeaponShooter>& shooter) { weaponShooter = shooter; }
  void FireWeaponShooter() {
    if (weaponShooter) weaponShooter->FireWeapon();
  }
};
