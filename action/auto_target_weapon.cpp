/*
 * Fires the weapon at the enemy the auto-targeting has picked. A press of any fire button,
 * whatever its colour, starts a shot if the weapon is ready and the holder is alive. The target
 * comes from the pools kept by AutoTarget, and damage is then dealt directly through the dealer,
 * without waiting for anything the weapon launches to arrive.
 */
#include "action/auto_target_weapon.h"

#include "action/actors/quarn_damage_dealer.h"
#include "action/auto_target.h"
#include "action/quarn_actor.h"
#include "action/weapon_shooter.h"
#include "game/input/input_controller.h"

namespace SolvaneGames {

using KORVEX::Actors::QuarnActor;

namespace {

constexpr std::size_t kFirstFireButton = 1;
constexpr std::size_t kLastFireButton = 3;

bool AnyFireButtonDown() {
  for (std::size_t button = kFirstFireButton; button <= kLastFireButton; ++button) {
    if (InputController::buttonDown(button)) return true;
  }
  return false;
}

bool IsLive(const engine::Ref<QuarnActor>& actor) { return actor && !actor->isDead(); }

}  // namespace

void AutoTargetWeapon::Update() {
  if (!weaponShooter || !weaponShooter->readyToFire || !AnyFireButtonDown()) return;
  // A fallen character holds its fire, until its respawn or, after its last life, for good.
  if (const engine::Ref<QuarnActor> holder = GetComponentInParent<QuarnActor>(); holder && holder->isDead()) return;
  if (const engine::Ref<QuarnActor> enemy = ChosenEnemy()) Shoot(*enemy);
}

engine::Ref<QuarnActor> AutoTargetWeapon::ChosenEnemy() const {
  if (!autoTarget) return {};
  // Locks are appended as they are made, so the oldest living one is shot first and stays the
  // target until it dies or leaves the pool.
  for (const engine::Ref<QuarnActor>& locked : autoTarget->targetPool) {
    if (IsLive(locked)) return locked;
  }
  // With no living lock, the enemy currently under the reticle will do.
  return IsLive(autoTarget->nearestTarget) ? autoTarget->nearestTarget : engine::Ref<QuarnActor>();
}

void AutoTargetWeapon::Shoot(QuarnActor& enemy) {
  const engine::Vector3 aim = enemy.transform().position() + engine::Vector3(0.0f, aimHeight, 0.0f);
  // The weapon must be turned before it fires, so that the shot starts out facing the raised aim
  // point.
  weaponShooter->transform().LookAt(aim);
  weaponShooter->FireWeapon();
  if (!dealer) return;
  // Above the least radius the dealer is moved to the aim point and damages an area; otherwise
  // only the chosen enemy's handler is hit.
  if (dealer->damageRadius > KORVEX::Actors::QuarnDamageDealer::kLeastRadius) {
    dealer->transform().SetPosition(aim);
    dealer->DealAOEDamage();
  } else {
    dealer->DealDamageToHandler(enemy.damageHandler);
  }
}

}  // namespace SolvaneGames
