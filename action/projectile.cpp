/*
 * Fires a pooled tracer: the first Update casts the ray and settles start and end, later ones move
 * the object between them, and arrival spawns the impact and releases it. The damage is reported
 * at the shot, not when the tracer arrives. Despawn resets the timer and the fired flag, so the
 * next use fires again.
 */
#include "action/projectile.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "action/damage_info.h"
#include "action/damage_receiver.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"
#include "foundation/events/game_events.h"
#include "foundation/pooling/pool_manager.h"

namespace SolvaneGames {

namespace {
constexpr float kTracerRange = 100.0f;
// Compared with a squared distance, so arrival means within about 0.00001 units.
constexpr float kArrivedSquaredDistance = 9.9999994e-11f;
}  // namespace

using Events::GameEvents;
using KORVEX::ObjectPooling::PoolManager;

void Projectile::Awake() {
  trailRenderer_ = GetComponentInChildren<engine::TrailRenderer>(true);
  if (trailRenderer_) trailRenderer_->SetTime(tracerLifetime);
}

void Projectile::OnEnable() {
  // A reused object has moved since its last flight; old trail points would draw a streak across
  // the scene.
  if (trailRenderer_) trailRenderer_->Clear();
}

void Projectile::Update() {
  if (!hasFired_) Fire();
  tracerTimer_ += engine::Time::deltaTime();
  transform().SetPosition(engine::Lerp(tracerStartPos_, tracerEndPos_, TracerProgress()));
  const engine::Vector3 gap = tracerEndPos_ - transform().position();
  if (glm::dot(gap, gap) >= kArrivedSquaredDistance) return;
  if (stoneImpactPrefab) {
    const auto impact = PoolManager::GetGameObjectFromPool(stoneImpactPrefab);
    if (impact) impact->transform().SetPosition(tracerEndPos_);
  }
  Despawn();
}

// A speed of 1 or more would divide by zero or below: such a tracer is at its end at once.
float Projectile::TracerProgress() const {
  if (tracerSpeed >= 1.0f) return 1.0f;
  // With tracerSpeed 0.75 the flight lasts 0.25 seconds, so 0.1 seconds after firing the progress
  // is 0.4.
  return std::clamp(tracerTimer_ / (1.0f - tracerSpeed), 0.0f, 1.0f);
}

void Projectile::Fire() {
  if (trailRenderer_) {
    trailRenderer_->ResetBounds();
    trailRenderer_->Clear();
    trailRenderer_->SetEmitting(true);
  }
  hasFired_ = true;
  const engine::Vector3 position = transform().position();
  const engine::Vector3 forward = transform().forward();
  tracerStartPos_ = position - forward;
  if (audioEffect) PoolManager::GetGameObjectFromPool(audioEffect->sceneObject());
  tracerEndPos_ = position + forward * kTracerRange;
  engine::PhysicsHit hit;
  // The ray has no length limit, so a hit beyond 100 units still counts and moves the tracer's end
  // out to it.
  if (engine::Physics::Raycast(position, forward, hit, engine::Physics::kInfinity, layerMask)) {
    const int damage = engine::Random::Range(baseDamageMin, baseDamageMax);
    // This is the struck object's origin, not the point where the ray met its surface.
    tracerEndPos_ = hit.transform->position();
    if (const auto receiver = hit.transform->GetComponent<DamageReceiver>()) {
      // Damage travels as a negative amount: a roll of 12 is sent as -12.
      DamageInfo shot(-damage, nullptr, nullptr, DamageType::Crush, false);
      GameEvents::Gameplay::damageDealt.Raise(receiver, shot);
    }
  }
  // The aim point changes only where the tracer flies; the ray and its damage are already done.
  if (aimPoint_) tracerEndPos_ = aimPoint_->position();
}

void Projectile::Despawn() {
  tracerTimer_ = 0.0f;
  hasFired_ = false;
  PoolManager::ReleaseGameObjectToPool(sceneObject());
}

}  // namespace SolvaneGames
