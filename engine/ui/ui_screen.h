#pragma once

#include "engine/math/vector.h"

namespace engine {

// The size of the screen that screen-space canvases cover, in pixels. A display setting: the
// game executable and tests set it; each Runtime starts with 1920 x 1080.
class UiScreen {
 public:
  static Vector2 size();
  // Sizes that are not positive and finite are ignored.
  static void SetSize(Vector2 pixels);

  static constexpr Vector2 kDefaultSize{1920.0f, 1080.0f};
};

}  // namespace engine
