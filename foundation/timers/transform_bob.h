#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

// Moves its object between its starting local position and that position plus `bobVector`.
// The linear modes reverse near each end (by local y distance); the spherical ones move to the
// far end and stay there.
class TransformBob : public engine::Behaviour {
  ENGINE_COMPONENT(TransformBob)

 public:
  enum class LerpTypes { LERP_CLAMPED = 0, LERP_UNCLAMPED = 1, SLERP_CLAMPED = 2, SLERP_UNCLAMPED = 3 };

  float animationSpeed = 1.0f;
  LerpTypes lerpType = LerpTypes::LERP_UNCLAMPED;
  float snapDistance = 0.05f;
  engine::Vector3 bobVector{0.0f, -1.0f, 0.0f};
  engine::Vector3 localStartPosition{0.0f};
  engine::Vector3 localTargetPosition{0.0f};

  void Start() override;
  void Update() override;

 private:
  engine::Vector3 Step(const engine::Vector3& current, float amount) const;
};
