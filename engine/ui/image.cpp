/*
 * Stores the fill amount, testing for NaN first because std::clamp would let it through.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
  if (!std::isnan(amount)) fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
