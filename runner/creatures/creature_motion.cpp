/*
 * Turns the heading and ground data kept by the creature into rotation and forces on its body.
 * Move works from normAng and speed, while ApplyYPos works from posY and normal, so those values
 * have to be updated first.
 */
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/creature_propulsion.h"
#include "runner/creatures/manager.h"

namespace {

// A slope's push, per unit of the ground normal.
constexpr float kSlideAcceleration = 64.0f;

}  // namespace

// Dividing by 4 / drag makes the push grow with drag: drag 2 gives 2, drag 4 gives 1. Earlier
// tests win, so a grounded flier counts as grounded.
float PropulsionDivisor(const PropulsionMedium& medium, float drag) {
  if (medium.swimmer || medium.onGround) return 4.0f / drag;
  if (medium.inWater || medium.onWater) return 8.0f;
  if (medium.flier || medium.jumping) return 4.0f / drag;
  return 8.0f;
}

void Creature::Move(engine::Vector3 dir, float force, bool jump) {
  float turn = Ang_T;
  if (CanAttack && anm && anm->GetBool("Attack")) {
    turn = 2.0f * Ang_T;
    force *= 1.5f;
  }
  transform().SetRotation(engine::Lerp(transform().rotation(), normAng, turn));
  // The rotation above comes first, so a creature with no direction still turns.
  if (glm::dot(dir, dir) < 1e-10f || !body) return;
  const float divisor = PropulsionDivisor({CanSwim, IsOnGround, IsInWater, IsOnWater, CanFly, OnJump}, body->drag());
  body->AddForce(dir * (force / divisor) * speed * moveSpeedModifier,
                 jump ? engine::ForceMode::VelocityChange : engine::ForceMode::Acceleration);
}

void Creature::ApplyGravity(float multiplier) {
  if (!body) return;
  const float pull = body->velocity().y > 0.0f ? -20.0f : -50.0f;
  body->AddForce(engine::Vector3(0.0f, 1.0f, 0.0f) * size * pull * body->drag() * multiplier,
                 engine::ForceMode::Acceleration);
}

void Creature::ApplyYPos() {
  if (!body) return;
  const float maxSlope = main ? main->MaxSlope : Manager::kDefaultMaxSlope;
  if (IsOnGround && (std::abs(normal.x) > maxSlope || std::abs(normal.z) > maxSlope)) {
    body->AddForce(engine::Vector3(normal.x, -normal.y, normal.z) * kSlideAcceleration,
                   engine::ForceMode::Acceleration);
    behaviorCount = 0;
  }
  // The correction is capped at one size per call: at size 1, a gap of 3 adds only 1.
  const float hold = engine::Clamp(posY - transform().position().y, -size, size);
  body->AddForce(engine::Vector3(0.0f, hold, 0.0f), engine::ForceMode::VelocityChange);
}
