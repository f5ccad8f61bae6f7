#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// Keeps its object under the player at a fixed height, at a fixed scale, every frame.
class FollowPlayer : public engine::Behaviour {
  ENGINE_COMPONENT(FollowPlayer)

 public:
  engine::Ref<engine::Transform> playerTransform;
  engine::Vector3 fieldScale{5.0f, 1.0f, 5.0f};
  float lockHeight = -75.0f;

  void Update() override;
};
