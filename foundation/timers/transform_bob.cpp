/*
 * Eases the object towards a target position each frame and, in the linear modes, swaps the target
 * for the opposite end on arrival. The resting position is recorded once at start, and both ends
 * are derived from it.
 */
#include "foundation/timers/transform_bob.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/scalar_math.h"
#include "engine/math/vector_math.h"

void TransformBob::Start() {
  localStartPosition = transform().localPosition();
  localTargetPosition = localStartPosition + bobVector;
}

void TransformBob::Update() {
  const float amount = engine::Time::deltaTime() * animationSpeed;
  const engine::Vector3 position = Step(transform().localPosition(), amount);
  transform().SetLocalPosition(position);
  if (lerpType != LerpTypes::LERP_CLAMPED && lerpType != LerpTypes::LERP_UNCLAMPED) return;
  // Each linear step covers only a fraction of the distance left, 0.02 of it at speed 1 and a 0.02
  // second frame, so the target is approached but not met without this snap.
  if (std::abs(position.y - localTargetPosition.y) > snapDistance) return;
  transform().SetLocalPosition(localTargetPosition);
  localTargetPosition = engine::NearlyEqual(localTargetPosition, localStartPosition) ? localStartPosition + bobVector
                                                                                     : localStartPosition;
}

engine::Vector3 TransformBob::Step(const engine::Vector3& current, float amount) const {
  switch (lerpType) {
    case LerpTypes::LERP_CLAMPED:
      return engine::Lerp(current, localTargetPosition, amount);
    case LerpTypes::LERP_UNCLAMPED:
      return engine::LerpUnclamped(current, localTargetPosition, amount);
    case LerpTypes::SLERP_CLAMPED:
      // PingPong folds the fraction back into 0 to 1, so 1.2 becomes 0.8.
      return engine::Slerp(current, localTargetPosition, engine::PingPong(amount, 1.0f));
    case LerpTypes::SLERP_UNCLAMPED:
      return engine::SlerpUnclamped(current, localTargetPosition, amount);
  }
  return current;
}
