/*
 * Finds which living actors this one can see. A scan gathers colliders around the eyes, reduces
 * them to distinct living actors and puts each through the line-of-sight test, which checks the
 * angle before it spends a ray. Both steps add to the shared query counter. The scan depends on
 * the actor fetched in Awake and returns an empty list without it.
 */
#include "action/actors/quarn_sensors.h"

#include <algorithm>
#include <cmath>

#include "action/actors/quarn_combatant.h"
#include "action/quarn_actor.h"
#include "engine/core/layer_mask.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "engine/math/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace KORVEX::Actors {

namespace {

// The share of the view angle within which an actor is seen.
constexpr float kFieldOfViewShare = 0.8f;

}  // namespace

void QuarnSensors::Awake() { actor = GetComponent<QuarnActor>(); }

std::vector<engine::Ref<QuarnActor>>& QuarnSensors::ScanForVisibleActors(
    std::vector<engine::Ref<QuarnActor>>& visible) {
  // The caller's list is emptied before any early return, so results of an earlier scan never
  // linger.
  visible.clear();
  if (!actor || actor->isDead() || !visualMidpoint) return visible;
  if (actor->combatant && actor->combatant->targetInfo.transform) return visible;
  ++queryCount;
  const auto colliders =
      engine::Physics::OverlapSphere(visualMidpoint->position(), static_cast<float>(viewRadius), actorLayers);
  for (const engine::Ref<engine::Collider>& collider : colliders) {
    if (!collider) continue;
    const engine::Ref<QuarnActor> seen = collider->sceneObject().GetComponent<QuarnActor>();
    if (!seen || seen == actor || seen->isDead()) continue;
    // An actor with several colliders is listed once. One that failed the sight test is tried
    // again for each further collider, at the cost of another ray.
    if (std::find(visible.begin(), visible.end(), seen) != visible.end()) continue;
    // The own layer stays in the mask, since other actors may share it.
    if (HasLineOfSight(&seen->transform(), actorLayers, false)) visible.push_back(seen);
  }
  return visible;
}

bool QuarnSensors::HasLineOfSight(const engine::Ref<engine::Transform>& target, std::int32_t layerMask,
                                  bool excludeOwnLayer) const {
  if (!target || !visualMidpoint) return false;
  const engine::Vector3 direction = engine::Normalized(target->position() - transform().position());
  const float angle = engine::Angle(direction, visualMidpoint->forward());
  // The limit applies to each side of forward: the default 110 gives 88 degrees left or right.
  // Written as a negated comparison, the test also rejects an angle that is not a number.
  if (!(angle < static_cast<float>(viewAngle) * kFieldOfViewShare)) return false;
  std::int32_t mask = layerMask;
  // On layer 3 this clears bit 8. "Default" is added afterwards, so it stays in the mask even when
  // it is the own layer.
  if (excludeOwnLayer) mask &= ~(1 << sceneObject().layer());
  mask |= 1 << engine::LayerMask::NameToLayer("Default");
  engine::PhysicsHit hit;
  ++queryCount;
  if (!engine::Physics::Raycast(visualMidpoint->position(), direction, hit, static_cast<float>(viewRadius), mask)) {
    return false;
  }
  return hit.collider && hit.collider->sceneObject().CompareTag(target->sceneObject().tag());
}

engine::Vector3 QuarnSensors::DirectionFromAngle(const engine::Transform& transform, float angle, bool angleIsGlobal) {
  if (!angleIsGlobal) angle += engine::ToEuler(transform.localRotation()).y;
  const float radians = angle * engine::kDegreesToRadians;
  // Angle 0 points along +z and 90 along +x, so angles grow from z toward x.
  return {std::sin(radians), 0.0f, std::cos(radians)};
}

}  // namespace KORVEX::Actors
