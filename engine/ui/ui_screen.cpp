/*
 * Converts the current resolution's width and height to floats on each call; nothing is cached.
 */
#include "engine/ui/ui_screen.h"

#include "engine/core/screen_resolution.h"

namespace engine {

Vector2 UiScreen::size() {
  const Resolution resolution = ScreenResolution::current();
  return {static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
}

}  // namespace engine
