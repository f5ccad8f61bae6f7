/*
 * Turns a launched projectile along its flight and settles what happens when it hits something
 * solid. Launch supplies the push, each physics step bends the facing toward the current velocity,
 * and the trigger callback passes the damage record to a dealer before the projectile is
 * destroyed, left flying or stuck. The rigidbody is fetched by whichever of Launch and Start runs
 * first.
 */
#include "action/actors/quarn_projectile.h"

#include "action/actors/quarn_damage_dealer.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"

namespace KORVEX::Actors {

void QuarnProjectile::Start() {
  rigidbody = GetComponent<engine::Rigidbody>();
  trailRenderer = GetComponent<engine::TrailRenderer>();
}

void QuarnProjectile::FixedUpdate() {
  if (!rigidbody) return;
  const engine::Vector3 flight = rigidbody->velocity();
  // A velocity near zero has no direction to normalize, so the heading becomes the zero vector
  // instead.
  const engine::Vector3 heading =
      glm::length(flight) > engine::kZeroLength ? engine::Normalized(flight) : engine::Vector3(0.0f);
  // The step time is the blend factor: a step of 0.02 s covers about 2% of the turn, so the facing
  // trails the flight.
  const engine::Vector3 forward = engine::Slerp(transform().forward(), heading, engine::Time::deltaTime());
  transform().SetRotation(engine::LookRotation(forward));
}

void QuarnProjectile::Launch(float launchVelocity) {
  // An ability launches its projectile in the frame it creates it, before the projectile starts.
  if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody>();
  if (launchVelocity == 0.0f || !rigidbody) return;
  rigidbody->AddForce(transform().forward() * launchVelocity);
}

void QuarnProjectile::OnTriggerEnter(engine::Collider& other) {
  // Other triggers are passed through; only solid colliders count as an impact.
  if (other.isTrigger()) return;
  const engine::Ref<engine::Collider> struck(other);
  engine::Ref<QuarnDamageDealer> dealer = GetComponent<QuarnDamageDealer>();
  if (impactEffect) {
    engine::SceneObject& effect = engine::Instantiate(impactEffect, transform().position(), engine::Identity());
    // The projectile's own dealer takes precedence; the effect's is used only when the projectile
    // has none.
    if (!dealer) dealer = effect.GetComponent<QuarnDamageDealer>();
  }
  if (dealer) {
    if (copyLayerMaskOnDamage) dealer->layerMask = impactLayerMask;
    SolvaneGames::DamageInfo::SetDamageInfo(*damageInfo, *dealer->damageInfo);
  }
  if (!persistAfterCollision) {
    DisableColliders();
    engine::Destroy(sceneObject());
    return;
  }
  if (isSticky && struck) StickTo(*struck);
}

void QuarnProjectile::DisableColliders() {
  for (const auto& collider : GetComponents<engine::Collider>()) collider->SetEnabled(false);
}

void QuarnProjectile::StickTo(engine::Collider& other) {
  if (rigidbody) {
    // Kinematic first, so that physics no longer moves the body away from where it is placed
    // below.
    rigidbody->SetIsKinematic(true);
    rigidbody->SetUseGravity(false);
  }
  DisableColliders();
  if (trailRenderer) trailRenderer->SetEnabled(false);
  const auto firstCollider = other.sceneObject().GetComponent<engine::Collider>();
  const engine::Vector3 contact = firstCollider->ClosestPointOnBounds(transform().position());
  // With a contact at z = 10 and a flight along +z, the projectile rests at z = 9.2.
  transform().SetPosition(contact - transform().forward() * kStickDepth);
  if (other.sceneObject().CompareTag("LocalPlayer")) transform().SetParent(&other.transform());
}

}  // namespace KORVEX::Actors
