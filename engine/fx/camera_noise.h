#pragma once

#include "engine/math/vector.h"

namespace engine {

// A virtual camera's shake: a fixed blend of waves per axis, scaled by `amplitudeGain` (0 is
// still) and sped up by `frequencyGain`. Deterministic, so a run repeats exactly.
struct CameraNoise {
  float amplitudeGain = 0.0f;
  float frequencyGain = 1.0f;
  Vector3 amplitude{0.1f, 0.1f, 0.0f};  // world units of shake at gain 1
  float frequency = 1.0f;               // waves per second at gain 1

  Vector3 Offset(float seconds) const;
};

}  // namespace engine
