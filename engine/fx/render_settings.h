#pragma once

#include "engine/core/static_reset.h"
#include "engine/math/color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene-wide look a renderer would apply to every camera; back to these defaults with
// each runtime.
struct RenderSettings {
  static inline Resettable<bool> fog{false};
  static inline Resettable<FogMode> fogMode{FogMode::ExponentialSquared};
  static inline Resettable<Color> fogColor{Color(0.5f, 0.5f, 0.5f, 1.0f)};
  static inline Resettable<float> fogDensity{0.01f};
  static inline Resettable<float> fogStartDistance{0.0f};
  static inline Resettable<float> fogEndDistance{300.0f};
  static inline Resettable<Color> ambientLight{Color(0.2f, 0.2f, 0.2f, 1.0f)};
};

}  // namespace engine
