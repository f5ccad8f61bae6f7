/*
 * Keeps the handle size within 0..1 and ignores NaN, which std::clamp would let through.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scrollbar::SetSize(float size) {
  if (!std::isnan(size)) size_ = std::clamp(size, 0.0f, 1.0f);
}

}  // namespace engine
