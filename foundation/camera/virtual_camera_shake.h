#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/fx/virtual_camera.h"

namespace KORVEX {

// The shake of the virtual camera on its object: the camera's noise gain holds the shake's
// intensity for its time of game time and then drops to 0 at once. A time of 0 or less never
// runs out, so a gain set without one stays until the next call.
class VirtualCameraShake : public engine::Behaviour {
  ENGINE_COMPONENT(VirtualCameraShake)

 public:
  // Read by nothing; scenes may set it.
  float shakeIntensity = 0.0f;
  // Seconds of game time left; 0 when idle.
  float shakeTimer = 0.0f;

  float startingIntensity() const { return startingIntensity_; }
  float shakeTimeTotal() const { return shakeTimeTotal_; }
  // Found when the component is created; absent without a virtual camera on the object.
  engine::Ref<engine::VirtualCamera> virtualCamera() const { return virtualCamera_; }

  // A new shake replaces the running one.
  void ShakeCamera(float intensity, float time);
  void SetIntensity(float value);
  void SetTimer(float value);

  void Awake() override;
  void Update() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  void SetGain(float gain) const;

  engine::Ref<engine::VirtualCamera> virtualCamera_;
  float startingIntensity_ = 0.0f;
  float shakeTimeTotal_ = 0.0f;
};

}  // namespace KORVEX
