#pragma once

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace KORVEX::Actors {

// Turns a character's head toward a point in the animator's look-at pass, easing the weight in
// while `looking` and out otherwise. Without a head it disables itself at start.
class QuarnActorLookAt : public engine::Behaviour {
  ENGINE_COMPONENT(QuarnActorLookAt)

 public:
  engine::Ref<engine::Transform> head;
  engine::Vector3 lookAtTargetPosition{0.0f};
  float lookAtCoolTime = 0.2f;
  float lookAtHeatTime = 0.2f;
  bool looking = true;
  engine::Vector3 lookAtPosition{0.0f};
  engine::Ref<engine::Animator> animator;
  float lookAtWeight = 0.0f;

  void Start() override;
  void OnAnimatorIK(int layerIndex) override;
};

}  // namespace KORVEX::Actors
