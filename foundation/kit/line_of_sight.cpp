// The line-of-sight tests of ExtensionMethods, apart from the rest: the physics headers and the
// renderer's bounds cannot share a translation unit.
#include <cstdint>

#include "engine/core/transform.h"
#include "engine/math/scalar_math.h"
#include "engine/physics/physics.h"
#include "foundation/kit/extension_methods.h"

namespace {

// Shared by the three HasLineOfSight overloads, which differ only in aim point, reach and layers.
// `aim` gives the ray its direction while `distance` limits it, so an unlimited ray may hit the
// target beyond the aim point.
bool NearestHitIsTarget(const engine::Transform& from, const engine::Transform& target, const engine::Vector3& aim,
                        float distance, std::int32_t layerMask) {
  engine::PhysicsHit hit;
  const engine::Vector3 origin = from.position();
  if (!engine::Physics::Raycast(origin, aim - origin, hit, distance, layerMask)) return false;
  // Compares identity, so a hit reported for any other transform, even a child of the target,
  // counts as blocked.
  return hit.transform.get() == &target;
}

}  // namespace

bool ExtensionMethods::HasLineOfSight(const engine::Transform& from, const engine::Transform& target) {
  return NearestHitIsTarget(from, target, target.position(), engine::kInfinity, engine::Physics::kDefaultMask);
}

bool ExtensionMethods::HasLineOfSight(const engine::Ref<engine::Transform>& from,
                                      const engine::Ref<engine::Transform>& target, std::int32_t layerMask,
                                      float distance) {
  // Both references are checked before either is dereferenced.
  return from && target && NearestHitIsTarget(*from, *target, target->position(), distance, layerMask);
}

bool ExtensionMethods::HasLineOfSight(const engine::Transform& from, const engine::Transform& target,
                                      const engine::Vector3& offset) {
  // The offset moves only the aim: (0, 1.5, 0) looks 1.5 units above the target's position, yet
  // the hit must still be the target.
  return NearestHitIsTarget(from, target, target.position() + offset, engine::kInfinity, engine::Physics::kDefaultMask);
}

bool ExtensionMethods::IsFacingTarget(const engine::Transform& transform, const engine::Transform& target,
                                      float dot_threshold) {
  engine::Vector3 direction = target.position() - transform.position();
  const float length = glm::length(direction);
  // Avoids dividing by a length near zero; the zero vector then passes only a negative threshold.
  direction = length > 0.00001f ? direction / length : engine::Vector3(0.0f);
  // With unit vectors the dot product is the cosine of the angle between them: 1 straight ahead, 0
  // to the side, -1 behind.
  return glm::dot(direction, transform.forward()) > dot_threshold;
}

bool ExtensionMethods::IsFacingTarget(const engine::Transform& transform, const engine::Transform& target,
                                      int angleThreshold) {
  // 60 degrees gives a threshold of 0.5, so a target 45 degrees off (0.707) passes and one 75
  // degrees off (0.259) fails.
  const double radians = static_cast<double>(angleThreshold) * 3.14159265358979323846 / 180.0;
  // The cast selects the float overload; a plain double would be ambiguous between float and int.
  return IsFacingTarget(transform, target, static_cast<float>(std::cos(radians)));
}
