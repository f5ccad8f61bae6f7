#pragma once

#include "engine/core/behaviour.h"
#include "engine/fx/camera_noise.h"
#include "engine/fx/camera_projection.h"

namespace engine {

// A placement a camera brain can put its camera at: this object's position and rotation, with
// its lens and shake. Among the enabled ones the brain goes live on the highest priority, the
// most recently enabled on a tie.
class VirtualCamera final : public Behaviour {
  ENGINE_COMPONENT(VirtualCamera)

 public:
  VirtualCamera() = default;

  int priority = 10;
  CameraLens lens;
  CameraNoise noise;
  // What the shot is about; kept for game code, the headless rig does not aim by them.
  Ref<Transform> follow;
  Ref<Transform> lookAt;

  // Whether some brain is showing this camera.
  bool isLive() const;
  // Grows with every enable, so later enables win ties.
  long long activationOrder() const { return activationOrder_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  long long activationOrder_ = 0;
};

}  // namespace engine
