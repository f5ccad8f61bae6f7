/*
 * Starting a shake sets the noise gain once and stores a countdown. The per-frame update lowers
 * the countdown and clears the gain on the frame that takes it to 0 or below. Intensity and timer
 * are also registered as separate messages, so either can be set alone.
 */
#include "foundation/camera/virtual_camera_shake.h"

#include "engine/core/time.h"

namespace KORVEX {

void VirtualCameraShake::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("SetIntensity", &VirtualCameraShake::SetIntensity);
  table.RegisterMessage("SetTimer", &VirtualCameraShake::SetTimer);
}

void VirtualCameraShake::Awake() { virtualCamera_ = GetComponent<engine::VirtualCamera>(); }

void VirtualCameraShake::ShakeCamera(float intensity, float time) {
  SetIntensity(intensity);
  SetTimer(time);
}

void VirtualCameraShake::SetIntensity(float value) {
  startingIntensity_ = value;
  SetGain(value);
}

void VirtualCameraShake::SetTimer(float value) {
  shakeTimeTotal_ = value;
  shakeTimer = value;
}

void VirtualCameraShake::Update() {
  if (shakeTimer <= 0.0f) return;
  shakeTimer -= engine::Time::deltaTime();
  // The guard above returns from the next frame on. With 0.1 s left and a 0.25 s frame, the timer
  // rests at -0.15.
  if (shakeTimer <= 0.0f) SetGain(0.0f);
}

void VirtualCameraShake::SetGain(float gain) const {
  if (virtualCamera_) virtualCamera_->noise.amplitudeGain = gain;
}

}  // namespace KORVEX
