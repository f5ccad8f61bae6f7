#pragma once

#include <span>

#include "engine/core/behaviour.h"

namespace engine {

class VirtualCamera;

// Drives the camera of its object from the virtual cameras: at each render point it goes live
// on the best one (see VirtualCamera) and cuts its object to that placement plus noise and the
// impulses the virtual camera's ImpulseListener hears, and its camera to that lens.
class CameraBrain final : public Behaviour {
  ENGINE_COMPONENT(CameraBrain)

 public:
  CameraBrain() = default;

  // Absent until the first render point with an enabled virtual camera.
  Ref<VirtualCamera> activeVirtualCamera() const { return live_; }
  bool IsLive(const VirtualCamera& camera) const;

  // The render point's step: `now` is the game time of the frame.
  void UpdateRig(std::span<VirtualCamera* const> candidates, float now);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<VirtualCamera> live_;
};

}  // namespace engine
