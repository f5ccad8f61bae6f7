#include "engine/ui/ui_screen.h"

#include <cmath>

#include "engine/core/static_reset.h"

namespace engine {
namespace {

Resettable<Vector2>& ScreenSize() {
  static Resettable<Vector2> size{UiScreen::kDefaultSize};
  return size;
}

}  // namespace

Vector2 UiScreen::size() { return ScreenSize(); }

void UiScreen::SetSize(Vector2 pixels) {
  const bool valid = std::isfinite(pixels.x) && std::isfinite(pixels.y) && pixels.x > 0 && pixels.y > 0;
  if (valid) ScreenSize() = pixels;
}

}  // namespace engine
