#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace KORVEX::Actors {

class QuarnActor;

// A computer-controlled actor's sight: the actors within `viewRadius` of its eyes, inside its
// field of view, that a ray from the eyes reaches. The hub finds it beside itself.
class QuarnSensors : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnSensors)

 public:
  // Physics layers on which actors are found.
  std::int32_t actorLayers = 0;
  // The eyes: origin and forward direction of sight. Without it nothing is seen.
  engine::Ref<engine::Transform> visualMidpoint;
  std::int32_t viewAngle = 110;
  std::int32_t viewRadius = 25;
  engine::Ref<QuarnActor> actor;
  // Overlaps and rays asked of the physics, for measuring what perception costs.
  mutable std::int64_t queryCount = 0;

  // Fills `visible` with the living actors seen, each once, in the order the overlap query lists
  // their colliders. Empty while this actor is dead or its combatant already steers at a target.
  std::vector<engine::Ref<QuarnActor>>& ScanForVisibleActors(std::vector<engine::Ref<QuarnActor>>& visible);
  // Within 0.8 of the view angle, and the first thing the sight ray meets carries the target's tag.
  // The "Default" layer is always looked through.
  bool HasLineOfSight(const engine::Ref<engine::Transform>& target, std::int32_t layerMask, bool excludeOwnLayer) const;
  // The horizontal direction of an angle in degrees, turned by the transform's own heading unless
  // the angle is global.
  static engine::Vector3 DirectionFromAngle(const engine::Transform& transform, float angle, bool angleIsGlobal);

  void Awake() override;
};

}  // namespace KORVEX::Actors
