/*
 * Keeps one resolution in a static built on first use; Set raises each field separately, so 0 x
 * 720 is stored as 1 x 720.
 */
#include "engine/core/screen_resolution.h"

#include <algorithm>

#include "engine/core/static_reset.h"

namespace engine {
namespace {

Resettable<Resolution>& Stored() {
  static Resettable<Resolution> resolution{Resolution{1920, 1080, 60}};
  return resolution;
}

}  // namespace

Resolution ScreenResolution::current() { return Stored(); }

void ScreenResolution::Set(Resolution resolution) {
  Stored() =
      Resolution{std::max(resolution.width, 1), std::max(resolution.height, 1), std::max(resolution.refreshRate, 1)};
}

}  // namespace engine
