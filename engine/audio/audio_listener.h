#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/static_reset.h"

namespace engine {

// The ears of the scene. Its volume and pause are global, as the listener is one per game;
// both are back to 1 and off with each runtime.
class AudioListener final : public Behaviour {
  ENGINE_COMPONENT(AudioListener)

 public:
  AudioListener() = default;

  // 0..1, scaling every source that does not ignore it.
  static inline Resettable<float> volume{1.0f};
  // Holds every source that does not ignore it where it is.
  static inline Resettable<bool> pause{false};
};

}  // namespace engine
