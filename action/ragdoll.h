#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"

// A limp body left where an actor fell; its object is destroyed timeToLive seconds of game time
// after it starts.
class Ragdoll : public engine::Behaviour {
  ENGINE_COMPONENT(Ragdoll)

 public:
  engine::Ref<engine::Rigidbody> ragdollTarget;
  float timeToLive = 0.0f;

  // A continuous force on the target body.
  void ApplyForce(engine::Vector3 force);

  void Start() override;
};
