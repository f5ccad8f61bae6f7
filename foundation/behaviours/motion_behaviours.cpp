/*
 * Sets object rotations, and for the sweep also position, from engine callbacks. The surface
 * alignment acts once, while the sweep and the camera facing recompute their rotation from stored
 * angles or the camera's position on each update, so rotation errors do not build up.
 */
#include "foundation/behaviours/motion_behaviours.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"

void AlignToSurface::Start() {
  const engine::Vector3 up(0.0f, 1.0f, 0.0f);
  engine::PhysicsHit hit;
  if (engine::Physics::Raycast(transform().position(), -up, hit)) {
    transform().SetRotation(engine::FromToRotation(up, hit.normal));
  }
}

void AutoSweep::Start() { originRotation = transform().localEulerAngles(); }

void AutoSweep::Update() {
  const float dt = ignoreTimescale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  transform().Translate(moveUnitsPerSecond.speed * dt, moveUnitsPerSecond.space);
  const Vector3SweepLimits& limits = rotateDegreesPerSecond.limits;
  const engine::Quaternion from = engine::FromEuler(originRotation + limits.minimum);
  const engine::Quaternion to = engine::FromEuler(originRotation + limits.maximum);
  const float r = engine::Time::realtimeSinceStartup();
  // The sine runs from -1 to 1 and t from 0 to 1. With speed.y at 1, t is 1 at half a second and 0
  // at one and a half, so a full swing takes 2 seconds.
  const float t = (std::sin(r * std::numbers::pi_v<float> * rotateDegreesPerSecond.speed.y) + 1.0f) / 2.0f;
  transform().SetLocalRotation(engine::Lerp(from, to, t));
}

void FaceCamera::Awake() {
  lockedRotation_ = engine::FromEuler(transform().eulerAngles() + rotationOffset);
  // Applied once even when lockRotation is off; LateUpdate then decides whether it is held.
  transform().SetRotation(lockedRotation_);
}

void FaceCamera::LateUpdate() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  if (lockRotation) {
    transform().SetRotation(lockedRotation_);
    return;
  }
  if (!useAutoFacing || !mainCamera) return;
  transform().SetRotation(engine::LookRotation(transform().position() - mainCamera->transform().position()));
  transform().SetLocalEulerAngles(transform().localEulerAngles() + rotationOffset);
  engine::Vector3 euler = transform().localEulerAngles();
  // Zeroed after the offset is added, so a locked axis drops its offset too.
  if (lockRotationX) euler.x = 0.0f;
  if (lockRotationZ) euler.z = 0.0f;
  transform().SetLocalEulerAngles(euler);
}
