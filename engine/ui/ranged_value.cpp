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

// The range's arithmetic runs in double: the span between two finite floats always fits one.
float RangedValue::normalized() const {
  if (min_ == max_) return 0.0f;
  const double along = (double{value_} - min_) / (double{max_} - min_);
  return static_cast<float>(std::clamp(along, 0.0, 1.0));
}

bool RangedValue::SetNormalized(float normalized) {
  if (std::isnan(normalized)) return false;
  const double along = std::clamp(double{normalized}, 0.0, 1.0);
  return Set(static_cast<float>(min_ + (double{max_} - min_) * along));
}

bool RangedValue::SetRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return false;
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
    const double step = (double{high} - low) / (numberOfSteps_ - 1);
    value = static_cast<float>(std::min(low + std::nearbyint((double{value} - low) / step) * step, double{high}));
  }
  // Rounding half to even, as the engine's usual rounding does; a range without a whole
  // number inside keeps the value unrounded rather than leave the range.
  if (wholeNumbers_ && std::ceil(low) <= std::floor(high)) {
    value = std::clamp(std::nearbyint(value), std::ceil(low), std::floor(high));
  }
  return value;
}

}  // namespace engine
