#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

struct ConstraintSource {
  Ref<Transform> sourceTransform;
  float weight = 1.0f;
};

// Turns its own object so that its forward axis points at the weighted mean of its sources'
// positions, with the world's up kept up. It acts once a frame, after LateUpdate and after the
// camera rigs placed their cameras, before any camera renders, while it is active, enabled and
// on an active object. Sources that are gone or weigh 0 or less are left out; with none left, or
// with that point at the object's own position, the rotation stays as it is.
class LookAtConstraint final : public Behaviour {
  ENGINE_COMPONENT(LookAtConstraint)

 public:
  LookAtConstraint() = default;

  std::vector<ConstraintSource> sources;
  bool constraintActive = false;

  // The render point's step.
  void Apply();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
