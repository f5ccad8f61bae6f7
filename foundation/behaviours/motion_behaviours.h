#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/fx/camera.h"
#include "engine/math/vector.h"

// A component without behaviour that scenes may carry.
class AdjustRigidbodySettings : public engine::Behaviour {
  ENGINE_COMPONENT(AdjustRigidbodySettings)
};

// Turns its object's up onto the surface straight below it when it starts (heading included);
// without a surface below it nothing changes.
class AlignToSurface : public engine::Behaviour {
  ENGINE_COMPONENT(AlignToSurface)

 public:
  void Start() override;
};

// Moves its object at a steady speed and swings its rotation between two limits around the
// rotation it started with: t = (sin(r × π × speed.y) + 1) / 2 over real seconds r since start-up,
// so the swing keeps real time whatever the time scale.
class AutoSweep : public engine::Behaviour {
  ENGINE_COMPONENT(AutoSweep)

 public:
  struct Vector3SweepLimits {
    engine::Vector3 minimum{0.0f, 0.0f, 0.0f};
    engine::Vector3 maximum{0.0f, 0.0f, 0.0f};
  };
  struct Vector3andSpaceSweep {
    engine::Space space = engine::Space::Self;
    engine::Vector3 speed{0.0f, 0.0f, 0.0f};
    Vector3SweepLimits limits;
  };

  // Only the speed and space are used.
  Vector3andSpaceSweep moveUnitsPerSecond;
  // Only the y speed and the limits are used.
  Vector3andSpaceSweep rotateDegreesPerSecond;
  bool ignoreTimescale = false;
  engine::Vector3 originRotation{0.0f, 0.0f, 0.0f};

  void Start() override;
  void Update() override;
};

// Turns its object to look the way the camera looks at it, late in every frame, with an offset
// and optional locks; or holds the rotation it was created with when `lockRotation` is on.
class FaceCamera : public engine::Behaviour {
  ENGINE_COMPONENT(FaceCamera)

 public:
  bool useAutoFacing = true;
  bool lockRotationX = false;
  bool lockRotationZ = true;
  engine::Vector3 rotationOffset{0.0f, 0.0f, 0.0f};
  bool lockRotation = false;
  engine::Ref<engine::Camera> mainCamera;

  void SetCamera(const engine::Ref<engine::Camera>& camera) { mainCamera = camera; }
  engine::Quaternion lockedRotation() const { return lockedRotation_; }

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Quaternion lockedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
