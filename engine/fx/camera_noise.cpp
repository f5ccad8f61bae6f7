#include "engine/fx/camera_noise.h"

#include <cmath>
#include <numbers>

namespace engine {

Vector3 CameraNoise::Offset(float seconds) const {
  float phase = 2.0f * std::numbers::pi_v<float> * frequency * frequencyGain * seconds;
  // Unrelated rates per axis keep the shake from tracing a simple line.
  Vector3 wave{std::sin(phase * 1.31f) * 0.6f + std::sin(phase * 2.97f) * 0.4f,
               std::sin(phase * 1.73f + 1.0f) * 0.6f + std::sin(phase * 3.41f + 2.0f) * 0.4f,
               std::sin(phase * 0.89f + 2.0f) * 0.6f + std::sin(phase * 2.33f + 3.0f) * 0.4f};
  return wave * amplitude * amplitudeGain;
}

}  // namespace engine
