/*
 * Keeps a raw and a smoothed value per axis name. Setters create the axis on first use, reads of
 * an unknown name answer 0 without creating it, and smoothed values change only in Advance.
 */
#include "engine/input/axis_states.h"

#include <cmath>

namespace engine {

AxisStates::AxisStates() {
  SetSmoothing("Horizontal", kKeyboardSmoothing);
  SetSmoothing("Vertical", kKeyboardSmoothing);
}

void AxisStates::SetRaw(std::string_view name, float value) {
  // A non-finite value would poison every computation that reads the axis.
  At(name).raw = std::isfinite(value) ? value : 0.0f;
}

void AxisStates::SetSmoothing(std::string_view name, float unitsPerSecond) {
  // NaN, infinite, zero and negative rates all become 0, which Advance takes as no smoothing.
  At(name).smoothing = std::isfinite(unitsPerSecond) && unitsPerSecond > 0 ? unitsPerSecond : 0;
}

void AxisStates::Advance(float seconds) {
  for (auto& [name, axis] : axes_) {
    if (axis.smoothing == 0) {
      axis.smoothed = axis.raw;
      continue;
    }
    // With raw -1, smoothed 0.8, rate 3 and 0.1 seconds, the value drops to 0 here and ends the
    // same call at -0.3.
    if (axis.raw * axis.smoothed < 0) axis.smoothed = 0;
    const float step = seconds > 0 ? axis.smoothing * seconds : 0.0f;
    const float gap = axis.raw - axis.smoothed;
    // A gap that fits in one step lands exactly on the raw value, so it never overshoots.
    axis.smoothed = std::abs(gap) <= step ? axis.raw : axis.smoothed + std::copysign(step, gap);
  }
}

float AxisStates::Raw(std::string_view name) const {
  const Axis* axis = Find(name);
  return axis ? axis->raw : 0.0f;
}

float AxisStates::Smoothed(std::string_view name) const {
  const Axis* axis = Find(name);
  return axis ? axis->smoothed : 0.0f;
}

AxisStates::Axis& AxisStates::At(std::string_view name) {
  auto found = axes_.find(name);
  if (found != axes_.end()) return found->second;
  return axes_.emplace(std::string(name), Axis{}).first->second;
}

const AxisStates::Axis* AxisStates::Find(std::string_view name) const {
  auto found = axes_.find(name);
  return found == axes_.end() ? nullptr : &found->second;
}

}  // namespace engine
