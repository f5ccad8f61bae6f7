/*
 * Stores a resolution after raising width, height and refresh rate to at least 1.
 */
#include "engine/fx/screen.h"

#include <algorithm>

namespace engine {

void Screen::SetResolution(int width, int height, int refreshRate) {
  resolution_ = Resolution{std::max(width, 1), std::max(height, 1), std::max(refreshRate, 1)};
}

}  // namespace engine
