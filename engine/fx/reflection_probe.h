#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

namespace engine {

// Captures its surroundings for reflective materials. Headless a render captures nothing, but
// keeps the timing callers wait on: RenderProbe answers a fresh id (1, 2, ...), and every render
// asked for finishes at the next render point at which the probe is enabled on an active
// object, so it is never finished within the step that asked for it.
class ReflectionProbe final : public Behaviour {
  ENGINE_COMPONENT(ReflectionProbe)

 public:
  ReflectionProbe() = default;

  int RenderProbe() { return ++requested_; }
  // False for an id this probe did not hand out.
  bool IsFinishedRendering(int renderId) const { return renderId > 0 && renderId <= finished_; }

  // The render point's step.
  void FinishRenders() { finished_ = requested_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int requested_ = 0;
  int finished_ = 0;
};

}  // namespace engine
