/*
 * Each frame the target's height becomes a fraction that picks the fog colour from the gradient
 * and scales the density. Settings are compared first and written only when the new value differs.
 */
#include "foundation/effects/fog_color_transition_with_transform_y.h"

#include <algorithm>

#include "engine/fx/camera.h"
#include "engine/fx/render_settings.h"

namespace KORVEX {

namespace {

// Compares squared distance over four channels, so a total difference under about 0.00001 counts
// as equal.
bool SameColor(const engine::Color& a, const engine::Color& b) {
  const engine::Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace

float FogColorTransitionWithTransformY::HeightFraction(float height) const {
  if (_heightRange.max == 0.0f) return 0.0f;
  // Not std::clamp: nothing orders a range's two ends.
  const float clamped = std::min(std::max(height, _heightRange.min), _heightRange.max);
  // With a range of 20 to 100, a height of 10 clamps to 20 and gives 0.2.
  return clamped / _heightRange.max;
}

void FogColorTransitionWithTransformY::Update() {
  const float t = HeightFraction(_targetTransform->position().y);
  const engine::Color color = _fogColorTransition.Evaluate(t);
  if (!SameColor(engine::RenderSettings::fogColor.get(), color)) engine::RenderSettings::fogColor = color;
  if (_affectSkyColor) {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (camera && !(camera->backgroundColor == color)) camera->backgroundColor = color;
  }
  // With a floor of 0.01 and a scale of 0.04, t = 0.5 gives 0.02 and t = 0.1 gives the floor.
  const float density = std::max(_densityRange.min, t * _densityRange.max);
  if (engine::RenderSettings::fogDensity.get() != density) engine::RenderSettings::fogDensity = density;
}

}  // namespace KORVEX
