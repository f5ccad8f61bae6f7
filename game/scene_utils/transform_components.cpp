/*
 * Turns, detaches or scatters objects through their transforms. AutofaceCamera keeps the camera
 * transform found in Start, and MoveToRoot records in Awake the parent and local position that
 * Reset needs.
 */
#include "game/scene_utils/transform_components.h"

#include "engine/core/scene_object.h"
#include "engine/fx/camera.h"
#include "engine/physics/terrain.h"

void AutofaceCamera::Start() {
  if (const engine::Ref<engine::Camera> camera = engine::Camera::main()) cameraTransform_ = camera->transform();
}

void AutofaceCamera::Update() {
  if (!cameraTransform_) return;
  transform().LookAt(cameraTransform_->position());
  // LookAt has just set the rotation afresh, so the offset does not build up from frame to frame.
  transform().SetLocalEulerAngles(transform().localEulerAngles() + rotationOffset);
}

void MoveToRoot::Awake() {
  parent = transform().parent();
  startPos = transform().localPosition();
  // Must precede the raise below, or moveOnAwake would reach no listener; the parent is recorded
  // earlier still because Move clears it.
  onMove.AddListener(*this, &MoveToRoot::Move);
  if (moveOnAwake) onMove.Invoke();
}

void MoveToRoot::Start() {
  if (moveOnStart) onMove.Invoke();
}

void MoveToRoot::Move() { transform().SetParent(nullptr, true); }

void MoveToRoot::Reset() {
  transform().SetParent(parent, true);
  // Follows the reparenting because startPos is relative to that parent, and SetParent has kept
  // the world position.
  transform().SetLocalPosition(startPos);
  onReset.Invoke();
}

void TransformOffsetOnStart::Scatter() {
  float heightBase = 0.0f;
  if (alignwithTerrainBeforeOffset) {
    if (const engine::Ref<engine::Terrain> terrain = engine::Terrain::activeTerrain()) {
      heightBase = terrain->SampleHeight(transform().position());
    }
  }
  const engine::Vector3 position = transform().position();
  // Repeated scatters add up in x and z but not in y: from (5, 9, 5) over terrain of height 2,
  // draws of 1, 3 and -1 give (6, 5, 4).
  workVector = {position.x + offsetVectorX.Draw(), heightBase + offsetVectorY.Draw(),
                position.z + offsetVectorZ.Draw()};
  transform().SetPosition(workVector);
  const engine::Vector3 turn(static_cast<float>(xRotationRange.Draw()), static_cast<float>(yRotationRange.Draw()),
                             static_cast<float>(zRotationRange.Draw()));
  transform().SetLocalEulerAngles(transform().localEulerAngles() + turn);
}
