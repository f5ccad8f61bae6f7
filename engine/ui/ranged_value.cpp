#include "engine/ui/ranged_value.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool RangedValue::Set(float value) {
  if (std::isnan(value)) return false;  // a NaN would stick: every comparison with it fails
  const float fitted = Fit(value);
  if (fitted == value_) return false;
  value_ = fitted;
  return true;
}

float RangedValue::normalized() const {
  return min_ == max_ ? 0.0f : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

bool RangedValue::SetNormalized(float normalized) {
  if (std::isnan(normalized)) return false;
  return Set(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f));
}

bool RangedValue::SetRange(float min, float max) {
  if (std::isnan(min) || std::isnan(max)) return false;
  min_ = min;
  max_ = max;
  return Set(value_);
}

bool RangedValue::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  return Set(value_);
}

bool RangedValue::SetNumberOfSteps(int steps) {
  numberOfSteps_ = std::max(steps, 0);
  return Set(value_);
}

float RangedValue::Fit(float value) const {
  const float low = std::min(min_, max_);
  const float high = std::max(min_, max_);
  value = std::clamp(value, low, high);
  if (numberOfSteps_ > 1 && high > low) {
    const float step = (high - low) / static_cast<float>(numberOfSteps_ - 1);
    value = low + std::nearbyint((value - low) / step) * step;
  }
  // Rounding half to even, as the engine's usual rounding does; a range without a whole
  // number inside keeps the value unrounded rather than leave the range.
  if (wholeNumbers_ && std::ceil(low) <= std::floor(high)) {
    value = std::clamp(std::nearbyint(value), std::ceil(low), std::floor(high));
  }
  return value;
}

}  // namespace engine
