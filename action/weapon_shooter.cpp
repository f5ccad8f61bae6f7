/*
 * Gates shots with a ready flag and a delayed reset, and sets up each pooled projectile.
 */
#include "action/weapon_shooter.h"

#include "action/projectile.h"
#include "engine/core/member_table.h"
#include "foundation/pooling/pool_manager.h"

void WeaponShooter::RegisterMembers(engine::MemberTable& table) {
  // The delayed call in FireWeapon uses this name as text, so the two must change together.
  table.RegisterMessage("FireWeapon", &WeaponShooter::FireWeapon);
  table.RegisterMessage("ResetFiringMechanism", &WeaponShooter::ResetFiringMechanism);
}

void WeaponShooter::FireWeapon() {
  if (!readyToFire) return;
  // The wait starts even if no projectile comes out: at a rate of 0.25, a request 0.1 seconds
  // later is dropped.
  readyToFire = false;
  Invoke("ResetFiringMechanism", refireRate);
  LaunchProjectile();
}

void WeaponShooter::LaunchProjectile() const {
  if (!projectilePrefab) return;
  const auto shot = KORVEX::ObjectPooling::PoolManager::GetGameObjectFromPool(projectilePrefab);
  if (!shot) return;
  // Parenting precedes placement, so the pose set below is the final one.
  if (spawnAsPlayerChild) shot->transform().SetParent(transform(), true);
  if (muzzlePoint) {
    shot->transform().SetPosition(muzzlePoint->position());
    shot->transform().SetRotation(muzzlePoint->rotation());
  } else {
    shot->transform().SetPosition(transform().position() + engine::Vector3(0.0f, aimHeight, 0.0f));
    shot->transform().SetRotation(transform().rotation());
  }
  const auto projectile = shot->GetComponent<SolvaneGames::Projectile>();
  if (projectile && aimPoint) projectile->SetAimPoint(aimPoint);
}
