#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/fx/camera.h"

namespace KORVEX {

// Clip distances on request, for scene bindings.
class CameraDistanceSetter : public engine::Behaviour {
  ENGINE_COMPONENT(CameraDistanceSetter)

 public:
  static void SetNearClipPlane(engine::Camera& camera, float value) { camera.SetNearClipPlane(value); }
  static void SetFarClipPlane(engine::Camera& camera, float value) { camera.SetFarClipPlane(value); }
  // Every camera on the orbit camera's object and under it, nested ones included; nothing
  // without an orbit camera in the loaded scenes.
  void SetWorldCameraNear(float value);
  void SetWorldCameraFar(float value);

 private:
  static void RegisterMembers(engine::MemberTable& table);
};

}  // namespace KORVEX
