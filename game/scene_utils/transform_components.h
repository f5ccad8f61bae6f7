#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "foundation/kit/ranged_value.h"

// Turns its object toward the main camera every frame, then adds `rotationOffset` to its local
// angles. Without a main camera when it first runs, it does nothing.
class AutofaceCamera : public engine::Behaviour {
  ENGINE_COMPONENT(AutofaceCamera)

 public:
  engine::Vector3 rotationOffset{0.0f};

  const engine::Ref<engine::Transform>& cameraTransform() const { return cameraTransform_; }

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> cameraTransform_;
};

// Holds its object's local angles at `lockRotation` after every frame's updates.
class LockRotation : public engine::Behaviour {
  ENGINE_COMPONENT(LockRotation)

 public:
  engine::Vector3 lockRotation{0.0f};

  void LateUpdate() override { transform().SetLocalEulerAngles(lockRotation); }
};

// Leaves its parent for the scene root (keeping its world position) whenever `onMove` is raised:
// when created with `moveOnAwake` and when it first runs with `moveOnStart`. Reset puts it back
// under the parent and at the local position it had when created.
class MoveToRoot : public engine::Behaviour {
  ENGINE_COMPONENT(MoveToRoot)

 public:
  bool moveOnAwake = false;
  bool moveOnStart = true;
  engine::SceneEvent<> onMove;
  engine::SceneEvent<> onReset;
  engine::Vector3 startPos{0.0f};
  engine::Ref<engine::Transform> parent;

  void Move();
  void Reset();

  void Awake() override;
  void Start() override;
};

// Scatters its object each time it is enabled and once more when it first runs: x and z move by
// a random amount from their ranges, y becomes a random amount above the height base (the active
// terrain under the object when aligning, else 0; no terrain reads as 0), and whole random
// degrees (maximum excluded) are added to each local angle.
class TransformOffsetOnStart : public engine::Behaviour {
  ENGINE_COMPONENT(TransformOffsetOnStart)

 public:
  bool alignwithTerrainBeforeOffset = false;
  KORVEX::RangedFloat offsetVectorX;
  KORVEX::RangedFloat offsetVectorY;
  KORVEX::RangedFloat offsetVectorZ;
  KORVEX::RangedInt xRotationRange{0, 360};
  KORVEX::RangedInt yRotationRange{0, 360};
  KORVEX::RangedInt zRotationRange{0, 360};
  engine::Vector3 workVector{0.0f};

  void OnEnable() override { Scatter(); }
  void Start() override { Scatter(); }

 private:
  void Scatter();
};
