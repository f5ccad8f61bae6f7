/*
 * Applies one near or far clip distance to the cameras found under an UberCameraMotor. Both
 * messages hand a small lambda to the same walk, which looks up the motor and its cameras anew on
 * each call, so cameras added since the last call are included.
 */
#include "foundation/effects/camera_distance_setter.h"

#include "engine/core/find.h"
#include "foundation/camera/uber_camera_motor.h"

namespace KORVEX {

namespace {

template <class Set>
void ForEachWorldCamera(Set set) {
  const auto motor = engine::FindObjectOfType<UberCamera::UberCameraMotor>();
  // Without a motor the call ends quietly and the value is not kept for later.
  if (!motor) return;
  for (const engine::Ref<engine::Camera>& camera : motor->GetComponentsInChildren<engine::Camera>()) set(*camera);
}

}  // namespace

void CameraDistanceSetter::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("SetWorldCameraNear", &CameraDistanceSetter::SetWorldCameraNear);
  table.RegisterMessage("SetWorldCameraFar", &CameraDistanceSetter::SetWorldCameraFar);
}

void CameraDistanceSetter::SetWorldCameraNear(float value) {
  ForEachWorldCamera([value](engine::Camera& camera) { camera.SetNearClipPlane(value); });
}

void CameraDistanceSetter::SetWorldCameraFar(float value) {
  ForEachWorldCamera([value](engine::Camera& camera) { camera.SetFarClipPlane(value); });
}

}  // namespace KORVEX
