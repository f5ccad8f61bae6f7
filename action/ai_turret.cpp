/*
 * Steers a turret toward the player and triggers its weapon once the shot lines up. Each frame the
 * separate aim transform is pointed straight at the target, and the turret body then eases toward
 * that rotation, so the aim transform acts as the goal and the body as the follower. Firing is
 * judged from the muzzle, not from the aim transform.
 */
#include "action/ai_turret.h"

#include <glm/geometric.hpp>

#include "action/weapon_shooter.h"
#include "engine/core/find.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "foundation/kit/extension_methods.h"

void AITurret::Awake() {
  weaponShooter_ = GetComponent<WeaponShooter>();
  if (aimTransform) aimStartRotation_ = aimTransform->rotation();
}

void AITurret::Start() {
  // The player is looked up once, so an object tagged later is not picked up unless
  // targetTransform is set from outside.
  const auto player = engine::FindWithTag("Player");
  targetTransform = player ? engine::Ref<engine::Transform>(player->transform()) : engine::Ref<engine::Transform>();
}

void AITurret::Update() {
  if (!targetTransform || !aimTransform) return;
  const engine::Vector3 target = targetTransform->position();
  const engine::Vector3 position = transform().position();
  if (target.z > position.z) return;
  const float blend = engine::Time::deltaTime() * aimSpeed;
  const float distance = glm::distance(position, target);
  if (distance > activeDistance) {
    transform().SetLocalRotation(engine::Lerp(transform().localRotation(), aimStartRotation_, blend));
    return;
  }
  // Aim has to run first, because the next line reads the rotation it sets.
  Aim(distance);
  transform().SetLocalRotation(engine::Lerp(transform().localRotation(), aimTransform->localRotation(), blend));
  // A true result also guarantees that the weapon exists. The message goes out every frame the
  // solution holds; no firing rate is kept here.
  if (HasFiringSolution()) weaponShooter_->sceneObject().SendMessage("FireWeapon");
}

void AITurret::Aim(float distance) {
  aimTransform->LookAt(*targetTransform);
  // A target at the turret itself gets no depth offset rather than a division by zero.
  const float depth = distance > 0.0f ? aimOffset.z / (0.5f * distance) : 0.0f;
  // An aimOffset.z of 6 adds 3 degrees at distance 4 and 1 degree at distance 12.
  aimTransform->SetLocalEulerAngles(aimTransform->localEulerAngles() +
                                    engine::Vector3(aimOffset.x, aimOffset.y, depth));
}

bool AITurret::HasFiringSolution() const {
  if (!weaponShooter_) return false;
  const engine::Transform& muzzle =
      weaponShooter_->muzzlePoint ? *weaponShooter_->muzzlePoint : weaponShooter_->transform();
  if (!ExtensionMethods::HasLineOfSight(muzzle, *targetTransform)) return false;
  // The limit is inclusive: at the default, exactly 15 degrees still fires.
  return engine::Angle(muzzle.forward(), targetTransform->position() - muzzle.position()) <= firingAngle;
}
