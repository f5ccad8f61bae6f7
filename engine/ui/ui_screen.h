#pragma once

#include "engine/math/vector.h"

namespace engine {

// The size of the screen that screen-space canvases cover, in pixels. It is the one screen
// size (engine/core ScreenResolution), which the camera's Screen and the main display share,
// so UI units and camera pixels agree; Screen::SetResolution moves all three.
class UiScreen {
 public:
  static Vector2 size();
};

}  // namespace engine
