#include "action/weapon_shooter.h"

#include "action/projectile.h"
#include "engine/core/member_table.h"
#include "foundation/pooling/pool_manager.h"

void WeaponShooter::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("FireWeapon", &WeaponShooter::FireWeapon);
  table.RegisterMessage("ResetFiringMechanism", &WeaponShooter::ResetFiringMechanism);
}

void WeaponShooter::FireWeapon() {
  if (!readyToFire) return;
  readyToFire = false;
  Invoke("ResetFiringMechanism", refireRate);
  LaunchProjectile();
}

void WeaponShooter::LaunchProjectile() const {
  if (!projectilePrefab) return;
  const auto shot = KORVEX::ObjectPooling::PoolManager::GetGameObjectFromPool(projectilePrefab);
  if (!shot) return;
  const engine::Transform& muzzle = muzzlePoint ? *muzzlePoint : transform();
  shot->transform().SetPosition(muzzle.position());
  shot->transform().SetRotation(muzzle.rotation());
  const auto projectile = shot->GetComponent<SolvaneGames::Projectile>();
  if (projectile && aimPoint) projectile->SetAimPoint(aimPoint);
}
